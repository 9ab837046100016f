/*
 * Handles arrival at the key room in two layers: work done on each entry of the camera rig, and
 * first-visit work guarded by the stored status. The first visit hands over to
 * ManageLevel3Tutorials, whose Manage can also switch this trigger on again.
 */
#include "game/ui/hud/tutorials/ReachKeyRoom.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/tutorials/ManageLevel3Tutorials.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr int kKeyRoomEncounterSeconds = 45;
}

void ReachKeyRoom::Reflect(engine::TypeBuilder<ReachKeyRoom>& type) { type.Base<TriggerForLogEvent>(); }

void ReachKeyRoom::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    // A colon is put in front of the name, so a logEvent of "Key" reaches LevelStep as ":Key".
    if (!logEvent.empty()) Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, ":" + logEvent));
    HintManager* hints = TutorialSupport::Hints(*this);
    if (hints && hints->hintIndex == 0) hints->hintIndex = -1;
    if (PreferenceManager::GetKeyRoomReachStatus() == 0) {
        Constant::LogDesignEvent(DesignEvents::kLevel3EncounterTimeReset45);
        engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
        if (auto* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr) {
            patrol->SetEnemyEncounterTime(kKeyRoomEncounterSeconds);
        } else {
            // A missing patrol does not stop the visit from being stored below, so the delay is
            // not tried again on a later one.
            engine::Log::Warning(Describe() + ": no enemy patrol to give the key-room encounter delay");
        }
        // Stored before the zone is shown, because Level3HintTutorial reads this status and needs
        // 1 to pick the inventory panel.
        PreferenceManager::SetKeyRoomReachStatus(1);
        if (auto* tutorials = scene().FindObjectOfType<ManageLevel3Tutorials>()) tutorials->ShowHintForInventory();
    }
    if (PlayerController* player = TutorialSupport::Player(*this)) player->OnInstructionUpdate();
    gameObject()->SetActive(false);
}

}  // namespace game
