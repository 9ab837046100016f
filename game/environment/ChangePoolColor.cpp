/*
 * Replaces the pool's objects after a delay by invoking its own method by name.
 */
#include "game/environment/ChangePoolColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ChangePoolColor::Reflect(engine::TypeBuilder<ChangePoolColor>& type) {
    type.Field("Bottle", &ChangePoolColor::Bottle)
        .Field("Water", &ChangePoolColor::Water)
        .Field("ChangedWater", &ChangePoolColor::ChangedWater)
        .Method("ChangeColor", &ChangePoolColor::ChangeColor);
}

// The string is the name registered in Reflect, so renaming the method means changing both.
void ChangePoolColor::OnEnable() { Invoke("ChangeColor", 2.0f); }

void ChangePoolColor::ChangeColor() {
    // Each handle is resolved separately, so an empty one skips only its own step.
    if (engine::GameObject* bottle = Bottle.Get()) bottle->SetActive(false);
    if (engine::GameObject* water = Water.Get()) water->SetActive(false);
    if (engine::GameObject* changed = ChangedWater.Get()) changed->SetActive(true);
}

}  // namespace game
