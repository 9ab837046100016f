/*
 * Runs the win screen. Being enabled silences the level, saves the progress, stops the player's
 * controls and starts the overlay fade; the buttons then lead to a scene load. Home shows a wait
 * object and loads the menu after a delay, while next and retry go straight through LoadGamePlay.
 * Those two switch on the sound objects that OnEnable collected in BGsound, so they rely on it
 * having run.
 */
#include "game/ui/menus/LevelComplete.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void LevelComplete::Reflect(engine::TypeBuilder<LevelComplete>& type) {
    type.Field("BtnsWithnext", &LevelComplete::BtnsWithnext)
        .Field("BtnsWithoutNext", &LevelComplete::BtnsWithoutNext)
        .Field("waitHome", &LevelComplete::waitHome)
        .Field("BGsound", &LevelComplete::BGsound)
        .Field("Head", &LevelComplete::Head)
        .Field("Overlay", &LevelComplete::Overlay)
        .Method("OnHomePressed", &LevelComplete::OnHomePressed)
        .Method("OnNextPressed", &LevelComplete::OnNextPressed)
        .Method("OnRetryPressed", &LevelComplete::OnRetryPressed)
        .Method("LoadMenu", &LevelComplete::LoadMenu)
        .Method("LoadGamePlay", &LevelComplete::LoadGamePlay);
}

void LevelComplete::OnEnable() {
    // Only the last level swaps the button rows; on other levels both stay as they are.
    if (Constant::CurrLevel == kLastLevel) {
        ScreenSupport::SetShown(BtnsWithnext, false);
        ScreenSupport::SetShown(BtnsWithoutNext, true);
    }

    // Replaces whatever the scene put in BGsound. The list is kept as a member for the next and
    // retry buttons.
    BGsound = ScreenSupport::FindTagged(scene(), ScreenSupport::kBackgroundSoundTag);
    ScreenSupport::SetShownAll(BGsound, false);
    ScreenSupport::SwitchOffDangerSound(scene());
    ScreenSupport::SetSourceVolume(scene().FindWithTag(Constant::TAG::ENEMY), 0.0f);
    ScreenSupport::SetSourceVolume(scene().FindWithTag(Constant::TAG::PLAYER), 0.0f);

    Constant::levelValue = PreferenceManager::getLevelLockingIndex();
    // The index rises by one, and only for a win at or above it: with 4 stored, winning level 4
    // stores 5, while winning level 2 leaves 4.
    if (Constant::CurrLevel >= Constant::levelValue) {
        ++Constant::levelValue;
        PreferenceManager::setLevelLockingIndex(Constant::levelValue);
    }
    // Written on replays too: winning level 2 again stores 3, however high the unlock index is.
    PreferenceManager::setCurrentLevel(Constant::CurrLevel + 1);
    // After the at-once writes: a run killed from here on keeps the win.
    engine::Log::Info("LevelComplete: level " + std::to_string(Constant::CurrLevel) + " won; saved LevelLocked " +
                      std::to_string(PreferenceManager::getLevelLockingIndex()) + ", next level " +
                      std::to_string(PreferenceManager::getCurrentLevel()));

    if (HUD* hud = ScreenSupport::FindHud(scene())) {
        hud->DisablePlayerControls();
    } else {
        engine::Log::Warning(Describe() + ": no HUD (object tagged HUD) to stop the player's controls");
    }
    ScreenSupport::SetShown(Head, false);
    StartCoroutine(ScreenSupport::FadeInOverlay(Overlay, Head));
}

// Also reached when LoadGamePlay deactivates this object, so the overlay goes with the screen.
void LevelComplete::OnDisable() { ScreenSupport::HideOverlay(Overlay.Get()); }

void LevelComplete::OnHomePressed() {
    // Time is set running again before the delayed call is set up.
    engine().time().SetTimeScale(1.0f);
    ScreenSupport::SetShown(waitHome, true);
    // LoadMenu is found by the name registered in Reflect, so the two strings must match.
    Invoke("LoadMenu", kMenuDelay);
}

void LevelComplete::OnNextPressed() {
    ScreenSupport::SetShownAll(BGsound, true);
    engine().time().SetTimeScale(1.0f);
    LoadGamePlay();
}

void LevelComplete::OnRetryPressed() {
    ScreenSupport::SetShownAll(BGsound, true);
    engine().time().SetTimeScale(1.0f);
    // The saved current level already points one past the level won, so retry takes the spawner's
    // level instead.
    Constant::ReplayLevel = LevelSpawner::currentLevel;
    LoadGamePlay();
}

void LevelComplete::LoadMenu() { engine().LoadScene(Constant::SCENE::MAIN_MENU); }

void LevelComplete::LoadGamePlay() {
    // Hidden before the load: outside a frame the load runs at once and takes this object along.
    gameObject()->SetActive(false);
    engine().LoadScene(Constant::SCENE::GAME_PLAY);
}

}  // namespace game
