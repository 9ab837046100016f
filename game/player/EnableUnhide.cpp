/*
 * Responds to an enemy entering the trigger by logging the tutorial step, then passing control to
 * the HUD and the hint manager, both looked up at that moment.
 */
#include "game/player/EnableUnhide.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void EnableUnhide::Reflect(engine::TypeBuilder<EnableUnhide>&) {}

void EnableUnhide::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kUnHideTutorialStart));
    if (engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD)) {
        if (HUD* hud = hudObject->GetComponent<HUD>()) hud->EnableUnHideTutorialPanel();
    }
    engine::GameObject* hintObject = scene().FindWithTag(Constant::TAG::HINT);
    // The search by type runs only when no object has the hint tag.
    HintManager* hints = hintObject ? hintObject->GetComponent<HintManager>() : scene().FindObjectOfType<HintManager>();
    if (hints) hints->UpdateInstruction();
    // PlayerCheck and PlayerController test this saved value against 0, so their hide tutorial
    // conditions end here.
    PreferenceManager::setHideTutorialPlayed(1);
}

}  // namespace game
