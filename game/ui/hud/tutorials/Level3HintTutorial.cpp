/*
 * Chooses between two hint panels from the stored key-room status and the guide arrow, then stores
 * which one was shown. ManageLevel3Tutorials can switch the zone on again at a later stage, so one
 * object serves both panels.
 */
#include "game/ui/hud/tutorials/Level3HintTutorial.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr const char* kHintTutorialText = "又被抓住了？。。。\n\n点击提示按钮，跟着箭头去钥匙房！！";
constexpr const char* kInventoryTutorialText = "钥匙放得太高了。。。\n\n点击提示按钮，看看怎么使用物品！！";
}  // namespace

void Level3HintTutorial::Reflect(engine::TypeBuilder<Level3HintTutorial>& type) { (void)type; }

void Level3HintTutorial::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    PlayerController* player = TutorialSupport::Player(*this);
    // The arrow is the player's origin object; with no player or no origin it counts as not shown.
    const engine::GameObject* arrow = player ? player->origin.Get() : nullptr;
    const bool arrowShown = arrow && arrow->activeSelf();
    const int keyRoom = PreferenceManager::GetKeyRoomReachStatus();
    HintManager* hints = TutorialSupport::Hints(*this);
    // Status 0 takes the first panel even while the arrow is up. Status 1 with the arrow up
    // matches neither branch, so no panel shows and no mark is stored.
    if (keyRoom == 0) {
        Constant::LogDesignEvent(DesignEvents::kLevel3HintTutorial);
        if (hints) hints->ShowHintTutorial(kHintTutorialText);
        if (player) player->StopMovementAndRotation();
        PreferenceManager::SetLevel3HintTutorialShown(1);
    } else if (keyRoom == 1 && !arrowShown) {
        Constant::LogDesignEvent(DesignEvents::kLevel3InventoryTutorialStart);
        if (hints) hints->ShowHintTutorial(kInventoryTutorialText);
        if (player) player->StopMovementAndRotation();
        PreferenceManager::SetLevel3HintTutorialShown(2);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
