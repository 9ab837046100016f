/*
 * Moves the drop a little each frame while dropCont is set; DropFalling sets the flag and a
 * delayed call clears it.
 */
#include "game/interaction/DropScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DropScript::Reflect(engine::TypeBuilder<DropScript>& type) {
    type.Field("drop", &DropScript::drop)
        .Field("dropCont", &DropScript::dropCont)
        .Method("DropFalling", &DropScript::DropFalling)
        .Method("DropState", &DropScript::DropState);
}

void DropScript::DropFalling() {
    if (engine::GameObject* falling = drop.Get()) falling->SetActive(true);
    dropCont = true;
    // Called by its registered name. At 2 units a second the fall covers about 4 units, after
    // which the drop stays visible where it stopped.
    Invoke("DropState", 2.0f);
    engine::Log::Info(Describe() + ": the drop falls");
}

void DropScript::DropState() { dropCont = false; }

void DropScript::Update() {
    if (!dropCont) return;
    // Scaled by frame time so the speed doesn't depend on the frame rate: a 0.02 s frame moves it
    // 0.04 units.
    if (engine::GameObject* falling = drop.Get())
        falling->transform().Translate({0.0f, -2.0f * time().DeltaTime(), 0.0f}, engine::Space::Self);
}

}  // namespace game
