/*
 * Decides from stored progress which third-level tutorial is on offer. Manage sets the starting
 * state on each enable, and ReachKeyRoom later calls ShowHintForInventory, which subscribes to the
 * hint event. The next hint then runs ShowInventoryTutorial once and prepares the ladder spot. The
 * hint index ties these steps together, as it selects the record the hint button gives.
 */
#include "game/ui/hud/tutorials/ManageLevel3Tutorials.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/ToolPlacer.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/tutorials/ReachKeyRoom.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {
constexpr int kInventoryHint = 1;
}

void ManageLevel3Tutorials::Reflect(engine::TypeBuilder<ManageLevel3Tutorials>& type) {
    type.Field("reachKeyRoomManager", &ManageLevel3Tutorials::reachKeyRoomManager)
        .Field("showHintTutorialObj", &ManageLevel3Tutorials::showHintTutorialObj)
        .Field("ladderPacerTutorial", &ManageLevel3Tutorials::ladderPacerTutorial);
    type.Method("Manage", &ManageLevel3Tutorials::Manage)
        .Method("ShowHintForInventory", &ManageLevel3Tutorials::ShowHintForInventory)
        .Method("ShowInventoryTutorial", &ManageLevel3Tutorials::ShowInventoryTutorial);
}

void ManageLevel3Tutorials::OnEnable() { Manage(); }

void ManageLevel3Tutorials::OnDestroy() {
    // The event is a static of HintManager and can outlive this component, so a subscription still
    // waiting for a hint must be dropped here.
    HintManager::OnHintUpdate.Remove(this, &ManageLevel3Tutorials::ShowInventoryTutorial);
}

bool ManageLevel3Tutorials::GuideArrowShown() const {
    const PlayerController* player = TutorialSupport::Player(*this);
    const engine::GameObject* arrow = player ? player->origin.Get() : nullptr;
    return arrow && arrow->activeSelf();
}

void ManageLevel3Tutorials::Manage() {
    if (ReachKeyRoom* trigger = reachKeyRoomManager.Get()) trigger->gameObject()->SetActive(true);
    HintManager* hints = TutorialSupport::Hints(*this);
    if (!hints) return;
    // An arrow that is up means a hint is still being followed, so its index is left alone.
    if (!GuideArrowShown()) hints->hintIndex = 0;
    // For example, two fails with key-room status 0 and no arrow show the zone, while status 1
    // does not. This branch only shows the zone and never hides one that is already on.
    if (PreferenceManager::GetLevel3FailCounter() > 0 && PreferenceManager::GetKeyRoomReachStatus() == 0 &&
        hints->hintIndex != -1 && !GuideArrowShown()) {
        TutorialSupport::SetShown(showHintTutorialObj, true);
    }
}

void ManageLevel3Tutorials::ShowHintForInventory() {
    TutorialSupport::SetShown(showHintTutorialObj, true);
    if (HintManager* hints = TutorialSupport::Hints(*this)) hints->hintIndex = kInventoryHint;
    HintManager::OnHintUpdate.Add(this, &ManageLevel3Tutorials::ShowInventoryTutorial);
}

void ManageLevel3Tutorials::ShowInventoryTutorial() {
    Constant::LogDesignEvent(DesignEvents::kLevel3InventoryTutorialEnd);
    // Removed before the ladder check, so the subscription ends after one hint even when no ladder
    // is set.
    HintManager::OnHintUpdate.Remove(this, &ManageLevel3Tutorials::ShowInventoryTutorial);
    ToolPlacer* ladder = ladderPacerTutorial.Get();
    if (!ladder) return;
    if (auto* box = ladder->gameObject()->GetComponent<engine::BoxCollider>()) {
        // Scales the current size, so running twice would double it twice: a box of 1 by 2 by 3
        // becomes 2 by 2 by 6, then 4 by 2 by 12.
        box->SetSize({box->size.x * 2.0f, box->size.y, box->size.z * 2.0f});
    }
    ladder->shouldShowTutorial = true;
}

}  // namespace game
