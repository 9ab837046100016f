/*
 * Finds the player and the hint manager by tag and applies small steps to them for the tutorial
 * components. Nothing is cached: each call searches the requester's scene again, so the result
 * follows objects that come and go. A missing object or component turns a step into no action, so
 * callers need no null checks of their own.
 */
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game {

PlayerController* TutorialSupport::Player(const engine::Component& requester) {
    engine::GameObject* player = requester.scene().FindWithTag(Constant::TAG::PLAYER);
    // Null also when the tagged object exists but carries no PlayerController.
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

HintManager* TutorialSupport::Hints(const engine::Component& requester) {
    engine::GameObject* hint = requester.scene().FindWithTag(Constant::TAG::HINT);
    return hint ? hint->GetComponent<HintManager>() : nullptr;
}

void TutorialSupport::AdvanceInstruction(const engine::Component& requester) {
    if (HintManager* hints = Hints(requester)) hints->UpdateInstruction();
}

void TutorialSupport::SendStepPair(std::string_view ending, std::string_view beginning) {
    // The level number is read at the time of the call, so CurrLevel must be set by then. The
    // ending goes first, so the log closes one step before it opens the next.
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, ending));
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, beginning));
}

void TutorialSupport::StopPlayer(const engine::Component& requester) {
    if (PlayerController* player = Player(requester)) player->StopMovementAndRotation();
}

void TutorialSupport::RestorePlayer(const engine::Component& requester) {
    if (PlayerController* player = Player(requester)) player->ResetMovementAndRotationSpeeds();
}

void TutorialSupport::DisableOwnCollider(const engine::Component& requester) {
    if (auto* own = requester.gameObject()->GetComponent<engine::Collider>()) own->SetEnabled(false);
}

void TutorialSupport::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    // A handle that resolves to null is skipped.
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool TutorialSupport::HintTutorialShown(const engine::Component& requester) {
    const HintManager* hints = Hints(requester);
    const engine::GameObject* panel = hints ? hints->TutorialHint.Get() : nullptr;
    // False without a hint manager or a panel, so callers then carry on as if no tutorial were
    // open.
    return panel && panel->activeSelf();
}

}  // namespace game
