/*
 * Ends the looking step once its sign is seen: PerformAction moves the HUD on and stops the
 * player, and a coroutine hides the step later in the same frame.
 */
#include "game/ui/hud/tutorials/RotationTutorial.h"

#include "game/core/DesignEvents.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RotationTutorial::Reflect(engine::TypeBuilder<RotationTutorial>& type) { type.Base<ActionOnVisible>(); }

void RotationTutorial::PerformAction() {
    StartCoroutine(SwitchStepOffAtEndOfFrame());
    TutorialSupport::AdvanceInstruction(*this);
    TutorialSupport::SendStepPair(DesignEvents::kRotateEnd, DesignEvents::kCollectionStart);
    TutorialSupport::StopPlayer(*this);
}

engine::Task RotationTutorial::SwitchStepOffAtEndOfFrame() {
    // Hiding the grandparent at once would switch this object off in the middle of PerformAction.
    co_await engine::WaitEndOfFrame{};
    engine::GameObject* holder = gameObject()->parent();
    // With the parent or grandparent missing, nothing is hidden.
    if (engine::GameObject* step = holder ? holder->parent() : nullptr) step->SetActive(false);
}

}  // namespace game
