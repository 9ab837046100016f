/*
 * Switches the in-level screens, buttons and tutorial panels on and off, and runs the end of a
 * level. A fail goes from LevelFailed through a delayed showLevelFailPopup into RelifeCountdown,
 * and leaves by relife (play goes on) or CancelRelife (the fail screen). isLevelCompleted is the
 * shared guard: once a win sets it, later wins and fails are ignored and a running countdown stops
 * itself. Steps that freeze time rely on a later counterpart to set the scale back to 1. Door and
 * key buttons act on the door or lock remembered last.
 */
#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/services/ServiceEvent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/core/SoundManager.h"
#include "game/settings/Comfort.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WitchIndicatorManager.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/tutorials/ManageLevel3Tutorials.h"
#include "game/ui/hud/Toast.h"

#include <string>

namespace game {

namespace {

// Both the countdown's start value and the divisor of the ring's fill. The header gives
// relifeCounter_ the same 10 as its initial value, so change the two together.
constexpr float kRelifeCountdownSeconds = 10.0f;
constexpr float kRelifeCountdownStep = 0.1f;
constexpr float kHitShakeDegrees = 3.0f;
constexpr float kHitShakeSeconds = 1.0f;
constexpr float kNoAdToastSeconds = 1.5f;
constexpr int kInventoryTutorialLevel = 3;

// Handles may be unset or their object gone; such a call does nothing, which lets callers switch
// whole groups without checking each one.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// A missing object counts as not shown, so a panel that a scene leaves out cannot block the back
// key.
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
    // Methods that can be called by name. LevelFailed invokes "showLevelFailPopup" through such a
    // string, so renaming a method means changing the name here and at its callers; the compiler
    // does not catch a mismatch.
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
        .Method("LevelFailed", &HUD::LevelFailed)
        .Method("ShowHitOverlay", &HUD::ShowHitOverlay)
        .Method("showLevelFailPopup", &HUD::showLevelFailPopup)
        .Method("ShowRewardedAdForRelife", &HUD::ShowRewardedAdForRelife)
        .Method("relife", &HUD::relife)
        .Method("CancelRelife", &HUD::CancelRelife)
        .Method("CancelRelifeLog", &HUD::CancelRelifeLog)
        .Method("GiveRelifeOnRad", &HUD::GiveRelifeOnRad)
        .Method("RelifeOnCrossPromotion", &HUD::RelifeOnCrossPromotion)
        .Method("RewardOnAdClosed", &HUD::RewardOnAdClosed)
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

// The token returned by the subscription is kept because OnDestroy needs it to unsubscribe.
void HUD::Start() {
    soundMgr = scene().FindObjectOfType<SoundManager>();
    isLevelCompleted = false;
    Constant::LevelWinFailDone = false;
    relifeToken_ = PublisherAds::SubscribeRewardedResult(engine(), this, &HUD::OnReLifeEvent);
}

// The subscription was made with this component's pointer, so it has to end with the component; a
// later result would otherwise reach a destroyed HUD.
void HUD::OnDestroy() {
    PublisherAds::UnsubscribeRewardedResult(engine(), relifeToken_);
    relifeToken_ = 0;
}


// An instruction of -1 in the event means that no hint manager was set, which keeps it apart from
// a real index of 0.
void HUD::OnApplicationQuit() {
    int instruction = -1;
    if (HintManager* hints = hintmanager.Get()) {
        instruction = hints->instructionIndex;
    } else {
        engine::Log::Warning(Describe() + ": no hint manager for the quit event; instruction -1");
    }
    Constant::LogDesignEvent(DesignEvents::Quit(Constant::CurrLevel, instruction));
}

// Without an input module the back key is simply ignored. OnPausePressed shows PauseScreen, which
// makes CanPause false, so a second press while paused does nothing here.
void HUD::Update() {
    const engine::InputSystem* input = engine().GetModule<engine::InputSystem>();
    if (!input || !input->BackKeyDown()) return;
    if (CanPause()) OnPausePressed();
}

bool HUD::CanPause() {
    // Any end, pause, offer or objective panel on screen owns the back key.
    return !(IsShown(PauseScreen) || IsShown(LevelFailScreen) || IsShown(LevelWinScreen) || IsShown(rateUsPanel) ||
             IsShown(NeedChanceScreen) || IsShown(LevelObjectiveScreen));
}

void HUD::ShowLevelWin() {
    if (isLevelCompleted) return;
    if (engine::GameObject* button = ShowObjectivebtn.Get()) {
        // Hides the whole top button group through the objective button's parent; an unset button
        // or a missing parent skips the step.
        if (engine::GameObject* topButtons = button->parent()) topButtons->SetActive(false);
    }
    SetShown(scaryChild, false);
    // Set once and used as the guard at the top. RelifeCountdown also polls it on each step, so a
    // win during the revive offer closes that offer instead of failing the level.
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
    // The rating offer comes on top of the win screen after levels 3, 6 and 9, until the player
    // has pressed the rate button once.
    if (!PreferenceManager::getHasRated() && (level == 3 || level == 6 || level == 9)) SetShown(rateUsPanel, true);
}

// The rating is recorded at the press, before the store page opens, so the offer does not return
// even if the player leaves the store without rating.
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

// Paired with RestorePlayer: whoever stops the player has to restore the speeds later, as the two
// inventory tutorial methods and DisablePlayerControls with EnableControls do.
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

// The head-bob animator is reached from the player's body through the movement component's camera.
// Each link may be missing, and the controls are hidden in any case.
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

// Undoes the stop and the hiding done by DisablePlayerControls. It shows the objective button
// itself but not its parent group, so after a fail relife has to activate that group as well.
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

// HideWaitingBg removes only the background; the hint module hidden here comes back through
// EnableHint or another method that shows it.
void HUD::ShowWaitingBg() {
    SetShown(HintMod, false);
    SetShown(waitingBg, true);
}

void HUD::HideWaitingBg() { SetShown(waitingBg, false); }


void HUD::ShowForwardTutorialScreen() { SetShown(forwardJoystickTutorial, true); }

void HUD::HideForwardTutorialScreen() { SetShown(forwardJoystickTutorial, false); }

void HUD::ShowGhostIndicatorTutorial() { SetShown(ghostIndicatorTutorial, true); }

// Only the player is stopped; the time scale stays as it is, unlike with the hide tutorial panel.
void HUD::ShowInventoryTutorial() {
    StopPlayer();
    SetShown(inventoryUseTutorial, true);
}

void HUD::HideInventoryTutorial() {
    RestorePlayer();
    SetShown(inventoryUseTutorial, false);
}

// Sets the time scale to 0, so DisableHideTutorialPanel must follow or the game stays frozen. A
// missing HideModule only costs a warning; the button and the panel still show.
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

// Time and panels are put back before the hint manager is looked up, so the early return below
// skips nothing but the instruction update.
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

// The matching Enable method does not freeze time, yet the scale is set to 1 here regardless of
// its current value. HideBtn stays shown, whereas DisableHideTutorialPanel hides it.
void HUD::DisableUnHideTutorialPanel() {
    engine().time().SetTimeScale(1.0f);
    SetShown(unHideTutorial, false);
}

// The latest door to ask takes over the buttons. If door A asks and then door B, a press acts on
// B, and A's later hideDoorButton no longer matches currentDoor.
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

// Matching against currentDoor keeps a door the player has left from clearing the buttons of the
// door reached since. A null door never matches.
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
    // Both buttons go before the door is asked to act, so a button shown in response to that call
    // is not hidden again right after it.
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

// When OpenDoor returns false, the lock stays remembered and the button stays visible, so the
// player can try again.
void HUD::UnlockDoorThroughKey() {
    OpenDoorByKey* lock = currDoorLock.Get();
    if (!lock) return;
    if (lock->OpenDoor()) SetShown(keyUnlockBtn, false);
}

// Does not set isLevelCompleted, so a win can still arrive during the delay or the revive offer.
// The controls go at once, while the popup waits for the delay.
void HUD::LevelFailed(float delay) {
    if (isLevelCompleted) return;
    const int level = Constant::CurrLevel;
    if (level == kInventoryTutorialLevel) {
        // The new count is saved and logged as the same number: with 2 stored fails, this one
        // stores and reports 3.
        const int fails = PreferenceManager::GetLevel3FailCounter() + 1;
        PreferenceManager::SetLevel3FailCounter(fails);
        Constant::LogDesignEvent(DesignEvents::Level3Fail(fails));
        // Failing after reaching the key room earns the inventory tutorial.
        if (PreferenceManager::GetKeyRoomReachStatus() == 1 && PreferenceManager::GetInventoryTutorialShown() == 0) {
            PreferenceManager::SetInventoryTutorialShown(1);
        }
    }
    PreferenceManager::SetLevelFailStatus(level, 1);
    if (engine::GameObject* button = ShowObjectivebtn.Get()) {
        if (engine::GameObject* topButtons = button->parent()) topButtons->SetActive(false);
    }
    DisablePlayerControls();
    // Started by name, so the string must match the one registered in Reflect.
    Invoke("showLevelFailPopup", delay);
}

// The shake and the overlay are independent: a missing camera only logs a warning, and the overlay
// then depends on the comfort setting alone.
void HUD::ShowHitOverlay() {
    engine::GameObject* body = player.Get();
    auto* movement = body ? body->GetComponent<Controller3DExample>() : nullptr;
    if (engine::GameObject* camera = movement ? movement->mainCamera.Get() : nullptr) {
        Comfort::ShakeCamera(*camera, glm::vec3(kHitShakeDegrees), kHitShakeSeconds);
    } else {
        engine::Log::Warning(Describe() + ": no player camera to shake for the hit");
    }
    // The full-screen flash of the hit is a scare overlay; reduced scares leave it out.
    if (Comfort::ScareOverlaysAllowed()) SetShown(hitOverlay, true);
}

void HUD::HideHitOverlay() {
    SetShown(hitOverlay, false);
    HideEnemyAlert();
}

// Prefers the objects that the indicator component points to. Without that component it looks for
// children by the names "Alert" and "AlertIcon", so those names matter in scenes that rely on the
// fallback.
void HUD::HideEnemyAlert() {
    engine::GameObject* indicator = WitchIndicator.Get();
    if (!indicator) return;
    if (const auto* gauge = indicator->GetComponent<WitchIndicatorManager>()) {
        SetShown(gauge->Alert, false);
        SetShown(gauge->AlertIcon, false);
        return;
    }
    if (engine::GameObject* alert = indicator->FindChild("Alert")) alert->SetActive(false);
    if (engine::GameObject* icon = indicator->FindChild("AlertIcon")) icon->SetActive(false);
}

void HUD::ShowRelifeCounter() {
    if (engine::Text* text = RelifeCounterText.Get()) text->SetText(std::to_string(PreferenceManager::GetRelifeCounter()));
}

// Both values stay -1 when no hint manager is set, so the event is logged either way.
void HUD::showLevelFailPopup() {
    const int level = Constant::CurrLevel;
    int hint = -1;
    int instruction = -1;
    if (HintManager* hints = hintmanager.Get()) {
        hint = hints->hintIndex;
        instruction = hints->instructionIndex;
    } else {
        engine::Log::Warning(Describe() + ": no hint manager for the level-fail event; hint and instruction -1");
    }
    Constant::LogDesignEvent(DesignEvents::LevelFail(level, hint, instruction));
    Constant::LogDesignEvent(DesignEvents::RevivePopUpShown(level));
    // Read once, so the logged event and the choice below agree on whether a revive is held.
    const bool hasLives = PreferenceManager::GetRelifeCounter() > 0;
    Constant::LogDesignEvent(DesignEvents::LevelFailHasLives(hasLives));

    SetShown(NeedChanceScreen, true);
    // Without a revive held, the offer rests on a rewarded video: a missing one is reported.
    if (Constant::ShouldShowRelifeGift && !hasLives) {
        if (!PublisherAds::RewardedVideoAvailable(engine())) Constant::LogDesignEvent(DesignEvents::kLevelFailNoRewardedAd);
    } else {
        // A popup that finds the flag false, or a revive held, only sets the flag. The check for a
        // missing video therefore runs from a later popup on, and only while no revive is held.
        Constant::ShouldShowRelifeGift = true;
    }
    // An earlier countdown must end first; two running at once would both lower relifeCounter_ and
    // empty the ring twice as fast.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(RelifeCountdown());
    ShowRelifeCounter();
}

// Takes about 100 steps of 0.1 s. The waits run on game time, so the countdown stands still while
// a rewarded video holds the time scale at 0.
engine::Task HUD::RelifeCountdown() {
    relifeCounter_ = kRelifeCountdownSeconds;
    co_await engine::WaitNextFrame{};
    while (relifeCounter_ >= 0.0f) {
        co_await engine::WaitSeconds{kRelifeCountdownStep};
        // A win while the offer shows ends the offer quietly; the level-complete screen stays.
        if (isLevelCompleted) {
            SetShown(NeedChanceScreen, false);
            co_return;
        }
        if (engine::GameObject* filler = RelifeFiller.Get()) {
            // The fill uses the value before it is lowered: the first step shows 10/10 = 1, the
            // next 9.9/10 = 0.99, and so on down to about 0.
            if (auto* ring = filler->GetComponent<engine::Image>()) ring->SetFillAmount(relifeCounter_ / kRelifeCountdownSeconds);
        }
        relifeCounter_ -= kRelifeCountdownStep;
    }
    // Reached only when the time runs out; a win returns inside the loop, and a revive stops the
    // coroutine from outside.
    CancelRelife();
}

void HUD::ShowRewardedAdForRelife() {
    // One video at a time: a second tap while the first plays would bring a second result.
    if (relifeRequested_) return;
    relifeRequested_ = true;
    // Stays at 0 until the result arrives: relife sets it back to 1 on success, and OnReLifeEvent
    // does so itself on failure.
    engine().time().SetTimeScale(0.0f);
    PublisherAds::ShowRewardedVideo(engine(), PublisherAds::kRelife);
}

void HUD::OnReLifeEvent(std::string_view /*sender*/, const engine::ServiceEvent& event) {
    if (event.type != PublisherAds::kRewardedResultEventId) return;
    // Logged before the filter below, so results for other rewards appear in the log too.
    engine::Log::Info("接收到消息：【" + event.argument + "】，发放奖励：" + (event.success ? "True" : "False"));
    // Hint rewards belong to the hint manager.
    if (event.argument != PublisherAds::kRelife) return;
    // Cleared for success and failure alike, otherwise no further video could be requested after
    // the first result.
    relifeRequested_ = false;
    if (event.success) {
        relife();
        return;
    }
    engine().time().SetTimeScale(1.0f);
    CancelRelife();
}

// Puts the level back into play in place. Time and coroutines come first, then the screens, the
// enemy, the camera and finally the controls. Every lookup may fail on its own without stopping
// the rest.
void HUD::relife() {
    engine().time().SetTimeScale(1.0f);
    // Ends the countdown, which would otherwise run on after the revive and finish in
    // CancelRelife, showing the fail screen in the middle of play.
    StopAllCoroutines();
    countdown_ = {};
    // The flag is 1 after RewardOnAdClosed has added a revive. That revive is taken back and the
    // flag cleared, so the next one is not charged for it: a stored 2 becomes 3 there and 2 again
    // here.
    if (PreferenceManager::GetFreeRelifeUsed() == 1) {
        Constant::LogDesignEvent(DesignEvents::kRelifeOfferUsed);
        PreferenceManager::SetRelifeCounter(PreferenceManager::GetRelifeCounter() - 1);
        PreferenceManager::SetFreeRelifeUsed(0);
    }
    // The call is made only while the player is marked as hidden, since its purpose here is to
    // bring the player out of hiding.
    if (AlertComponent::hidePlayer) {
        if (auto* manager = scene().FindObjectOfType<GameManagerScript>()) {
            manager->HidePlayer();
        } else {
            engine::Log::Warning(Describe() + ": no game manager to bring the hidden player out");
        }
    }

    SetShown(hitOverlay, false);
    SetShown(NeedChanceScreen, false);
    SetShown(HUDITems, true);
    SetShown(HintMod, true);
    SetShown(ShowObjectivebtn, true);
    if (engine::GameObject* button = ShowObjectivebtn.Get()) {
        // LevelFailed switched off this parent group, so showing the button alone would not undo
        // it.
        if (engine::GameObject* topButtons = button->parent()) topButtons->SetActive(true);
    }

    NeighbourController* enemy = nullptr;
    if (engine::GameObject* enemyObject = scaryChild.Get()) enemy = enemyObject->GetComponent<NeighbourController>();
    // Falls back to a search of the scene when scaryChild is unset or carries no controller.
    if (!enemy) enemy = scene().FindObjectOfType<NeighbourController>();
    if (enemy) {
        // The enemy is told that the player escaped before it is moved, so the pursuit is dropped
        // first and the reset position comes second.
        enemy->onPlayerEscapeTheRange();
        enemy->ResetChildPosition();
    } else {
        engine::Log::Warning(Describe() + ": no enemy controller to send back on the revive");
    }

    if (engine::GameObject* body = player.Get()) {
        if (auto* movement = body->GetComponent<Controller3DExample>()) movement->isActive = true;
    }
    HideEnemyAlert();

    if (engine::GameObject* camera = scene().FindWithTag("MainCamera")) {
        // glm takes w first, so (1, 0, 0, 0) is the identity rotation. Rig and camera are both
        // reset, because a tilt left on either would still turn the view.
        if (engine::GameObject* rig = camera->parent()) rig->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        camera->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Restores the speeds that DisablePlayerControls stopped and shows the control group; the
    // lines above bring back only the buttons and the item bar.
    EnableControls();
    if (enemy) {
        for (const auto& music : enemy->BGsound) {
            if (engine::GameObject* object = music.Get()) object->SetActive(true);
        }
    }
    if (auto* levelThreeTutorials = scene().FindObjectOfType<ManageLevel3Tutorials>()) levelThreeTutorials->Manage();
    Constant::LogDesignEvent(DesignEvents::RelifeSuccess(Constant::CurrLevel));
}

// The shared end of a refused offer, whether the countdown ran out or the video failed.
// LevelWinFailDone is set here and not in LevelFailed, because until now a revive was still
// possible.
void HUD::CancelRelife() {
    // Ends the countdown too, so a declined offer does not fail the level a second time.
    StopCoroutine(countdown_);
    countdown_ = {};
    Constant::LevelWinFailDone = true;
    SetShown(NeedChanceScreen, false);
    if (engine::GameObject* body = player.Get()) {
        if (auto* controller = body->GetComponent<PlayerController>()) SetShown(controller->origin, false);
    }
    SetShown(LevelFailScreen, true);
    PublisherAds::ShowNativeAd(engine());
}

void HUD::CancelRelifeLog() { Constant::LogDesignEvent(DesignEvents::RelifeOfferTimesUp(Constant::CurrLevel)); }

void HUD::GiveRelifeOnRad() { Toast::Show("No Ad Available..!!!", kNoAdToastSeconds); }

// The revive counter is not raised here, unlike in RewardOnAdClosed; the event is logged and the
// player goes straight back into play.
void HUD::RelifeOnCrossPromotion() {
    Constant::LogDesignEvent(DesignEvents::ReviveSuccessfullyByCP(Constant::CurrLevel));
    relife();
}

// The counter and the flag must both be set before relife is called, because relife reads the flag
// to decide whether to take one revive back. The net change of the stored count is zero.
void HUD::RewardOnAdClosed() {
    PreferenceManager::SetRelifeCounter(PreferenceManager::GetRelifeCounter() + 1);
    ShowRelifeCounter();
    SetShown(WatchVideoBtn, false);
    SetShown(SimpleRelifeBtn, true);
    Constant::LogDesignEvent(DesignEvents::kRelifeOfferReceived);
    PreferenceManager::SetFreeRelifeUsed(1);
    Constant::LogDesignEvent(DesignEvents::ReviveSuccessfullyByRad(Constant::CurrLevel));
    relife();
}

}  // namespace game
