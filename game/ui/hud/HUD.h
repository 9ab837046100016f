#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/services/EventBus.h"

#include <string_view>

namespace engine {
class GameObject;
class Text;
struct ServiceEvent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class DoorManual;
class HintManager;
class OpenDoorByKey;
class SoundManager;

// The in-level display on the object tagged "HUD": the movement and look controls, the item
// bar, the objective and hint buttons, the door and key buttons, the tutorial panels, pausing
// and the back key, the rate-us offer, the level win, and the fail and revive road (a catch
// freezes the player, the revive popup counts down 10 s and offers a rewarded video; a revive
// goes on in place, anything else ends on the level-fail screen). Gameplay components never
// switch these objects themselves; they ask the HUD. Every object field is set in the scene; the
// HUD only shows and hides them, and a missing one is skipped.
//
// Not there: the mediation SDK's rewarded-video callback form of the revive (no code would
// subscribe it).
class HUD final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HUD>& type);

    engine::Handle<engine::GameObject> CNControlCamera;  // the look pad
    engine::Handle<engine::GameObject> Hintbar;
    engine::Handle<engine::GameObject> NeedChanceScreen;  // the revive popup
    engine::Handle<engine::GameObject> RelifeFiller;      // its countdown ring (a fill image)
    engine::Handle<engine::GameObject> WatchVideoBtn;
    engine::Handle<engine::GameObject> SimpleRelifeBtn;
    engine::Handle<engine::GameObject> LevelObjectiveScreen;
    engine::Handle<engine::GameObject> LevelWinScreen;
    engine::Handle<engine::GameObject> LevelFailScreen;
    engine::Handle<engine::GameObject> PauseScreen;
    engine::Handle<engine::GameObject> HUDITems;  // inventory tray and action buttons
    engine::Handle<engine::GameObject> waitingBg;
    engine::Handle<engine::GameObject> joyStick;         // the movement stick
    engine::Handle<engine::GameObject> joyStickControl;  // the group holding the controls
    // The player's body: its Controller3DExample and PlayerController.
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> scaryChild;  // the enemy
    engine::Handle<engine::GameObject> ghostIndicatorTutorial;
    engine::Handle<engine::GameObject> inventoryUseTutorial;
    engine::Handle<engine::GameObject> hideTutorial;
    engine::Handle<engine::GameObject> unHideTutorial;
    engine::Handle<engine::GameObject> forwardJoystickTutorial;
    engine::Handle<engine::GameObject> rateUsPanel;
    engine::Handle<engine::GameObject> hitOverlay;
    engine::Handle<engine::GameObject> doorOpenButton;
    engine::Handle<engine::GameObject> doorCloseButton;
    // The objective button; its parent groups the level's top buttons.
    engine::Handle<engine::GameObject> ShowObjectivebtn;
    engine::Handle<engine::GameObject> HintMod;
    engine::Handle<engine::GameObject> keyUnlockBtn;
    engine::Handle<engine::GameObject> pauseBtn;
    engine::Handle<engine::GameObject> HideBtn;
    engine::Handle<engine::GameObject> WitchIndicator;  // the enemy proximity indicator
    engine::Handle<engine::Text> RelifeCounterText;
    engine::Handle<engine::GameObject> Revive1;
    engine::Handle<engine::GameObject> Revive2;
    // Scene content that no operation touches.
    engine::Handle<engine::GameObject> relifeWithoutTime;
    engine::Handle<engine::GameObject> relifeWithinTime;
    engine::Handle<engine::GameObject> Revivebtn;
    engine::Handle<engine::Text> relifeCountDownText;

    bool isLevelWon = false;        // read by the enemy's chase and the secondary camera
    bool isLevelCompleted = false;  // set by the first win; never reset within the scene
    engine::Handle<SoundManager> soundMgr;  // found at start
    engine::Handle<HintManager> hintmanager;
    engine::Handle<DoorManual> currentDoor;       // the door whose button shows
    engine::Handle<OpenDoorByKey> currDoorLock;   // the key-locked door in reach

    // Finds the sound manager, clears isLevelCompleted and Constant::LevelWinFailDone, and
    // subscribes OnReLifeEvent to the publisher's rewarded-video results.
    void Start() override;
    // The back key: ignored while an end, pause, rate-us, revive or objective panel shows;
    // otherwise it pauses.
    void Update() override;
    void OnDestroy() override;
    // Logs the quit design event with the hint manager's instruction index.
    void OnApplicationQuit() override;

    // The level win; only the first call of a level counts. Also invoked by name "ShowLevelWin".
    void ShowLevelWin();

    void RateUsButtonPressed();
    void HideRateUsPanel();
    // Native advert; objective button, item bar, joystick and hint module hidden; pause screen
    // shown (the pause screen itself freezes time).
    void OnPausePressed();
    // No end, pause, offer or objective panel is on screen: the back key (or focus loss) may pause.
    [[nodiscard]] bool CanPause();

    // Stops the player, switches the head-bob off and hides the controls and top buttons.
    void DisablePlayerControls();
    // Restores the player's speeds and shows the controls and top buttons (head-bob stays off).
    void EnableControls();
    void DisableJoyStick();  // hides the controls; the player's movement speed 0
    void EnableJoyStick();   // shows the controls
    void EnableHint();
    void EnablePauseBtn();
    void ShowWaitingBg();
    void HideWaitingBg();

    // Tutorial panels. The hide tutorial panel freezes time while it shows.
    void ShowForwardTutorialScreen();
    void HideForwardTutorialScreen();
    void ShowGhostIndicatorTutorial();
    void ShowInventoryTutorial();
    void HideInventoryTutorial();
    void EnableHideTutorialPanel();
    void DisableHideTutorialPanel();
    void EnableUnHideTutorialPanel();
    void DisableUnHideTutorialPanel();

    // Door buttons: one door at a time.
    void showDoorOpenButton(DoorManual* door);
    void showDoorCloseButton(DoorManual* door);
    // For currentDoor: clears it and hides both buttons. For another door: only in level 1 the
    // close button is hidden.
    void hideDoorButton(DoorManual* door);
    // Both door buttons: hides them and toggles currentDoor (nothing without one).
    void DoorOpenPressed();

    // Key button: remembers the lock and shows the button / forgets it (if it is that lock) and
    // hides the button.
    void EnableUnlockKeyBtn(OpenDoorByKey* door);
    void DisableUnlockKeyBtn(OpenDoorByKey* door);
    // Asks the remembered lock to open; the button hides only when it did.
    void UnlockDoorThroughKey();

    // The player is lost (a catch, a thrown weapon, a set piece): unless the level was won, keeps
    // the fail marks ("LevelFailed" + level, and level 3's fail count), hides the top buttons and
    // the controls, and opens the revive popup after DELAY seconds of game time. The level stays
    // winnable.
    void LevelFailed(float delay);
    // Shakes the player's camera (up to 3 degrees each axis, 1 s) and shows the hit overlay; also
    // invoked by name "ShowHitOverlay".
    void ShowHitOverlay();
    // Hides the hit overlay and the enemy indicator's Alert and AlertIcon.
    void HideHitOverlay();
    // Invoked by name after the fail delay: logs the fail, shows the popup and starts its
    // countdown (RelifeFiller's fill from 1 to 0 over about 10 s of game time, then CancelRelife).
    void showLevelFailPopup();
    // Freezes time and asks the publisher for a rewarded video "relife"; ignored while an earlier
    // request waits for its result.
    void ShowRewardedAdForRelife();
    // The publisher's rewarded-video result handler: a "relife" success revives, a "relife"
    // failure unfreezes time and fails finally; other requests' results are left alone.
    void OnReLifeEvent(std::string_view sender, const engine::ServiceEvent& event);
    // The revive: time runs again, the countdown ends, a hidden player leaves the hiding place,
    // the popup and overlay hide, the enemy gives up and goes to its revive position, the
    // controls, the camera pose and the enemy's music come back; the level-3 tutorials are
    // re-evaluated.
    void relife();
    // The final fail: the countdown ends, the popup and the player's origin hide, the level-fail
    // screen shows and a native advert is asked for.
    void CancelRelife();
    void CancelRelifeLog();          // logs that the offer ran out
    void GiveRelifeOnRad();          // toast "No Ad Available..!!!" for 1.5 s
    void RelifeOnCrossPromotion();   // logs and revives
    // A revive granted by a closed advert: one revive added and taken back by the revive.
    void RewardOnAdClosed();

    // The countdown's current value (10 down to below 0); 10 before any popup.
    [[nodiscard]] float relifeCountdown() const { return relifeCounter_; }

private:
    engine::Task RelifeCountdown();
    void ShowRelifeCounter();
    void HideEnemyAlert();
    void StopPlayer();
    void RestorePlayer();

    engine::EventBus::Token relifeToken_ = 0;
    engine::CoroutineHandle countdown_{};
    float relifeCounter_ = 10.0f;
    bool relifeRequested_ = false;  // a "relife" video is waiting for its result
};

}  // namespace game
