#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/services/ServiceEvent.h"
#include "engine/ui/Text.h"
#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/core/SoundManager.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"

#include <string>

namespace game {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

}  // namespace

void HUD::Reflect(engine::TypeBuilder<HUD>& type) {
    type.Field("CNControlCamera", &HUD::CNControlCamera)
        .Field("Hintbar", &HUD::Hintbar)
        .Field("NeedChanceScreen", &HUD::NeedChanceScreen)
        .Field("RelifeFiller", &HUD::RelifeFiller)
        .Field("WatchVideoBtn", &HUD::WatchVideoBtn)
        .Field("SimpleRelifeBtn", &HUD::SimpleRelifeBtn)
        .Field("LevelObjectiveScreen", &HUD::LevelObjectiveScreen)
        .Field("LevelWinScreen", &HUD::LevelWinScreen)
        .Field("LevelFailScreen", &HUD::LevelFailScreen)
        .Field("PauseScreen", &HUD::PauseScreen)
        .Field("HUDITems", &HUD::HUDITems)
        .Field("waitingBg", &HUD::waitingBg)
        .Field("joyStick", &HUD::joyStick)
        .Field("joyStickControl", &HUD::joyStickControl)
        .Field("player", &HUD::player)
        .Field("scaryChild", &HUD::scaryChild)
        .Field("ghostIndicatorTutorial", &HUD::ghostIndicatorTutorial)
        .Field("inventoryUseTutorial", &HUD::inventoryUseTutorial)
        .Field("hideTutorial", &HUD::hideTutorial)
        .Field("unHideTutorial", &HUD::unHideTutorial)
        .Field("forwardJoystickTutorial", &HUD::forwardJoystickTutorial)
        .Field("rateUsPanel", &HUD::rateUsPanel)
        .Field("hitOverlay", &HUD::hitOverlay)
        .Field("doorOpenButton", &HUD::doorOpenButton)
        .Field("doorCloseButton", &HUD::doorCloseButton)
        .Field("ShowObjectivebtn", &HUD::ShowObjectivebtn)
        .Field("HintMod", &HUD::HintMod)
        .Field("keyUnlockBtn", &HUD::keyUnlockBtn)
        .Field("pauseBtn", &HUD::pauseBtn)
        .Field("HideBtn", &HUD::HideBtn)
        .Field("WitchIndicator", &HUD::WitchIndicator)
        .Field("RelifeCounterText", &HUD::RelifeCounterText)
        .Field("Revive1", &HUD::Revive1)
        .Field("Revive2", &HUD::Revive2)
        .Field("relifeWithoutTime", &HUD::relifeWithoutTime)
        .Field("relifeWithinTime", &HUD::relifeWithinTime)
        .Field("Revivebtn", &HUD::Revivebtn)
        .Field("relifeCountDownText", &HUD::relifeCountDownText)
        .Field("isLevelWon", &HUD::isLevelWon)
        .Field("isLevelCompleted", &HUD::isLevelCompleted)
        .Field("soundMgr", &HUD::soundMgr)
        .Field("hintmanager", &HUD::hintmanager)
        .Field("currentDoor", &HUD::currentDoor)
        .Field("currDoorLock", &HUD::currDoorLock);
    type.Method("ShowLevelWin", &HUD::ShowLevelWin)
        .Method("RateUsButtonPressed", &HUD::RateUsButtonPressed)
        .Method("HideRateUsPanel", &HUD::HideRateUsPanel)
        .Method("OnPausePressed", &HUD::OnPausePressed)
        .Method("DisablePlayerControls", &HUD::DisablePlayerControls)
        .Method("EnableControls", &HUD::EnableControls)
        .Method("DisableJoyStick", &HUD::DisableJoyStick)
        .Method("EnableJoyStick", &HUD::EnableJoyStick)
        .Method("EnableHint", &HUD::EnableHint)
        .Method("EnablePauseBtn", &HUD::EnablePauseBtn)
        .Method("ShowWaitingBg", &HUD::ShowWaitingBg)
        .Method("HideWaitingBg", &HUD::HideWaitingBg)
        .Method("HideHitOverlay", &HUD::HideHitOverlay)
        .Method("ShowForwardTutorialScreen", &HUD::ShowForwardTutorialScreen)
        .Method("HideForwardTutorialScreen", &HUD::HideForwardTutorialScreen)
        .Method("ShowGhostIndicatorTutorial", &HUD::ShowGhostIndicatorTutorial)
        .Method("ShowInventoryTutorial", &HUD::ShowInventoryTutorial)
        .Method("HideInventoryTutorial", &HUD::HideInventoryTutorial)
        .Method("EnableHideTutorialPanel", &HUD::EnableHideTutorialPanel)
        .Method("DisableHideTutorialPanel", &HUD::DisableHideTutorialPanel)
        .Method("EnableUnHideTutorialPanel", &HUD::EnableUnHideTutorialPanel)
        .Method("DisableUnHideTutorialPanel", &HUD::DisableUnHideTutorialPanel)
        .Method("DoorOpenPressed", &HUD::DoorOpenPressed)
        .Method("UnlockDoorThroughKey", &HUD::UnlockDoorThroughKey);
}

void HUD::Start() {
    soundMgr = scene().FindObjectOfType<SoundManager>();
    isLevelCompleted = false;
    Constant::LevelWinFailDone = false;
    relifeToken_ = PublisherAds::SubscribeRewardedResult(engine(), this, &HUD::OnReLifeEvent);
}

void HUD::OnDestroy() {
    PublisherAds::UnsubscribeRewardedResult(engine(), relifeToken_);
    relifeToken_ = 0;
}

void HUD::OnReLifeEvent(std::string_view /*sender*/, const engine::ServiceEvent& event) {
    if (event.type != PublisherAds::kRewardedResultEventId) return;
    engine::Log::Info("接收到消息：【" + event.argument + "】，发放奖励：" + (event.success ? "True" : "False"));
}

void HUD::OnApplicationQuit() {
    int instruction = -1;
    if (HintManager* hints = hintmanager.Get()) {
        instruction = hints->instructionIndex;
    } else {
        engine::Log::Warning(Describe() + ": no hint manager for the quit event; instruction -1");
    }
    Constant::LogDesignEvent(DesignEvents::Quit(Constant::CurrLevel, instruction));
}

void HUD::Update() {
    const engine::InputSystem* input = engine().GetModule<engine::InputSystem>();
    if (!input || !input->BackKeyDown()) return;
    // Any end, pause, offer or objective panel on screen owns the back key.
    if (IsShown(PauseScreen) || IsShown(LevelFailScreen) || IsShown(LevelWinScreen) || IsShown(rateUsPanel) ||
        IsShown(NeedChanceScreen) || IsShown(LevelObjectiveScreen)) {
        return;
    }
    OnPausePressed();
}

void HUD::ShowLevelWin() {
    if (isLevelCompleted) return;
    if (engine::GameObject* button = ShowObjectivebtn.Get()) {
        if (engine::GameObject* topButtons = button->parent()) topButtons->SetActive(false);
    }
    SetShown(scaryChild, false);
    isLevelCompleted = true;
    isLevelWon = true;

    DisablePlayerControls();
    Constant::LevelWinFailDone = true;
    SetShown(ShowObjectivebtn, false);
    SetShown(HUDITems, false);
    SetShown(HintMod, false);
    if (engine::GameObject* body = player.Get()) {
        if (auto* controller = body->GetComponent<PlayerController>()) SetShown(controller->origin, false);
    }
    SetShown(LevelWinScreen, true);
    PublisherAds::ShowNativeAd(engine());

    const int level = Constant::CurrLevel;
    if (!PreferenceManager::getHasRated() && (level == 3 || level == 6 || level == 9)) SetShown(rateUsPanel, true);
}

void HUD::RateUsButtonPressed() {
    SetShown(rateUsPanel, false);
    PreferenceManager::setHasRated();
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kRateUsPressed));
    PublisherAds::OpenStorePage(engine());
}

void HUD::HideRateUsPanel() { SetShown(rateUsPanel, false); }

void HUD::OnPausePressed() {
    PublisherAds::ShowNativeAd(engine());
    SetShown(ShowObjectivebtn, false);
    SetShown(HUDITems, false);
    SetShown(joyStick, false);
    SetShown(HintMod, false);
    SetShown(PauseScreen, true);
}

void HUD::StopPlayer() {
    engine::GameObject* body = player.Get();
    if (!body) return;
    if (auto* controller = body->GetComponent<PlayerController>()) controller->StopMovementAndRotation();
}

void HUD::RestorePlayer() {
    engine::GameObject* body = player.Get();
    if (!body) return;
    if (auto* controller = body->GetComponent<PlayerController>()) controller->ResetMovementAndRotationSpeeds();
}

void HUD::DisablePlayerControls() {
    StopPlayer();
    if (engine::GameObject* body = player.Get()) {
        if (auto* movement = body->GetComponent<Controller3DExample>()) {
            if (engine::GameObject* camera = movement->mainCamera.Get()) {
                if (auto* headBob = camera->GetComponent<engine::Animator>()) headBob->SetEnabled(false);
            }
        }
    }
    SetShown(joyStickControl, false);
    SetShown(ShowObjectivebtn, false);
    SetShown(HUDITems, false);
    SetShown(HintMod, false);
}

void HUD::EnableControls() {
    RestorePlayer();
    SetShown(joyStickControl, true);
    SetShown(ShowObjectivebtn, true);
    SetShown(HUDITems, true);
    SetShown(HintMod, true);
}

void HUD::DisableJoyStick() {
    SetShown(joyStickControl, false);
    if (engine::GameObject* body = player.Get()) {
        if (auto* movement = body->GetComponent<Controller3DExample>()) movement->movementSpeed = 0.0f;
    }
}

void HUD::EnableJoyStick() { SetShown(joyStickControl, true); }

void HUD::EnableHint() { SetShown(HintMod, true); }

void HUD::EnablePauseBtn() { SetShown(pauseBtn, true); }

void HUD::ShowWaitingBg() {
    SetShown(HintMod, false);
    SetShown(waitingBg, true);
}

void HUD::HideWaitingBg() { SetShown(waitingBg, false); }

void HUD::HideHitOverlay() { SetShown(hitOverlay, false); }

void HUD::ShowForwardTutorialScreen() { SetShown(forwardJoystickTutorial, true); }

void HUD::HideForwardTutorialScreen() { SetShown(forwardJoystickTutorial, false); }

void HUD::ShowGhostIndicatorTutorial() { SetShown(ghostIndicatorTutorial, true); }

void HUD::ShowInventoryTutorial() {
    StopPlayer();
    SetShown(inventoryUseTutorial, true);
}

void HUD::HideInventoryTutorial() {
    RestorePlayer();
    SetShown(inventoryUseTutorial, false);
}

void HUD::EnableHideTutorialPanel() {
    engine().time().SetTimeScale(0.0f);
    if (engine::GameObject* module = scene().FindWithTag("HideModule")) {
        if (engine::GameObject* first = module->GetChild(0)) first->SetActive(true);
    } else {
        engine::Log::Warning(Describe() + ": no object tagged HideModule for the hide tutorial");
    }
    SetShown(HideBtn, true);
    SetShown(hideTutorial, true);
}

void HUD::DisableHideTutorialPanel() {
    engine().time().SetTimeScale(1.0f);
    SetShown(hideTutorial, false);
    SetShown(HideBtn, false);
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kHideTutorialEnd));
    engine::GameObject* hintObject = scene().FindWithTag(Constant::TAG::HINT);
    HintManager* hints = hintObject ? hintObject->GetComponent<HintManager>() : nullptr;
    if (!hints) {
        engine::Log::Warning(Describe() + ": no hint manager on an object tagged Hint; the instruction stays");
        return;
    }
    hints->UpdateInstruction();
}

void HUD::EnableUnHideTutorialPanel() {
    SetShown(HideBtn, true);
    SetShown(unHideTutorial, true);
}

void HUD::DisableUnHideTutorialPanel() {
    engine().time().SetTimeScale(1.0f);
    SetShown(unHideTutorial, false);
}

void HUD::showDoorOpenButton(DoorManual* door) {
    currentDoor = door;
    SetShown(doorOpenButton, true);
    SetShown(doorCloseButton, false);
}

void HUD::showDoorCloseButton(DoorManual* door) {
    currentDoor = door;
    SetShown(doorCloseButton, true);
    SetShown(doorOpenButton, false);
}

void HUD::hideDoorButton(DoorManual* door) {
    if (door && door == currentDoor.Get()) {
        currentDoor.Reset();
        SetShown(doorOpenButton, false);
        SetShown(doorCloseButton, false);
        return;
    }
    // A stale door's leave request: the first level keeps only its close button off.
    if (Constant::CurrLevel == 1) SetShown(doorCloseButton, false);
}

void HUD::DoorOpenPressed() {
    DoorManual* door = currentDoor.Get();
    if (!door) return;
    SetShown(doorOpenButton, false);
    SetShown(doorCloseButton, false);
    door->InterActDoor();
}

void HUD::EnableUnlockKeyBtn(OpenDoorByKey* door) {
    currDoorLock = door;
    SetShown(keyUnlockBtn, true);
}

void HUD::DisableUnlockKeyBtn(OpenDoorByKey* door) {
    if (door && door == currDoorLock.Get()) currDoorLock.Reset();
    SetShown(keyUnlockBtn, false);
}

void HUD::UnlockDoorThroughKey() {
    OpenDoorByKey* lock = currDoorLock.Get();
    if (!lock) return;
    if (lock->OpenDoor()) SetShown(keyUnlockBtn, false);
}

}  // namespace game
