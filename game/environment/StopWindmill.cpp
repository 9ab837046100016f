/*
 * Halts another object's rotation once, by writing its speed.
 */
#include "game/environment/StopWindmill.h"

#include "game/environment/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void StopWindmill::Reflect(engine::TypeBuilder<StopWindmill>& type) { (void)type; }

void StopWindmill::Start() {
    engine::GameObject* fans = scene().Find("Fans");
    // Order matters for a fan with random speed: if this runs before Rotate::Start, startSpeed
    // becomes 0 too and later draws stay 0; if after, the next draw can set it turning again.
    if (Rotate* fan = fans ? fans->GetComponent<Rotate>() : nullptr) fan->speed = 0.0f;
}

}  // namespace game
