/*
 * Ramps up another component's speed: Awake resolves the fan handle, Start zeroes the fan's speed,
 * and Update raises it while shouldControl is true.
 */
#include "game/environment/windMillFanControl.h"

#include "game/environment/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void windMillFanControl::Reflect(engine::TypeBuilder<windMillFanControl>& type) {
    type.Field("speed", &windMillFanControl::speed)
        .Field("shouldControl", &windMillFanControl::shouldControl)
        .Field("fan", &windMillFanControl::fan);
}

void windMillFanControl::Awake() {
    // A fan assigned beforehand takes precedence over the lookup by name.
    if (fan.Get()) return;
    if (engine::GameObject* fans = scene().Find("Fans")) fan = fans->GetComponent<Rotate>();
    if (!fan.Get()) engine::Log::Warning(Describe() + ": no Rotate on an object named Fans");
}

void windMillFanControl::OnEnable() { shouldControl = true; }
void windMillFanControl::OnDisable() { shouldControl = false; }

void windMillFanControl::Start() {
    if (Rotate* r = fan.Get()) r->speed = 0.0f;
}

void windMillFanControl::Update() {
    if (!shouldControl) return;
    // Scaling by frame time makes the gain independent of the frame rate: with speed 1, two
    // seconds add about 2.
    if (Rotate* r = fan.Get()) r->speed += time().DeltaTime() * speed;
}

}  // namespace game
