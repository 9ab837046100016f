/*
 * Starts the linked chest's animation by enabling its Animator on activation; nothing here
 * disables it again.
 */
#include "game/levels/MoveChest.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void MoveChest::Reflect(engine::TypeBuilder<MoveChest>& type) { type.Field("Chest", &MoveChest::Chest); }

void MoveChest::OnEnable() {
    engine::GameObject* chest = Chest.Get();
    auto* animator = chest ? chest->GetComponent<engine::Animator>() : nullptr;
    // An unset Chest and a chest without an Animator both end here, before chest is dereferenced
    // for the log line below.
    if (!animator) {
        engine::Log::Warning(Describe() + ": no animator on the chest");
        return;
    }
    animator->SetEnabled(true);
    engine::Log::Info(Describe() + ": " + chest->Path() + " opens");
}

}  // namespace game
