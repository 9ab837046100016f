/*
 * Runs the losing end of a level: opening it silences the music and danger sound and fades in the
 * overlay, and the buttons lead out of the scene. Invoke addresses its steps by the names
 * registered in Reflect, so a renamed step must change in both places. Home passes through
 * MenuWaitBg to LoadMenu and Retry through LoadGameScene, while Blocky and LoadScientistGamePlay
 * load without a delay.
 */
#include "game/ui/menus/LevelFail.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/SoundManager.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void LevelFail::Reflect(engine::TypeBuilder<LevelFail>& type) {
    type.Field("waitHome", &LevelFail::waitHome)
        .Field("BGsound", &LevelFail::BGsound)
        .Field("Head", &LevelFail::Head)
        .Field("Overlay", &LevelFail::Overlay)
        .Method("OnHomePressed", &LevelFail::OnHomePressed)
        .Method("OnRetryPressed", &LevelFail::OnRetryPressed)
        .Method("Blocky", &LevelFail::Blocky)
        .Method("LoadScientistGamePlay", &LevelFail::LoadScientistGamePlay)
        .Method("MenuWaitBg", &LevelFail::MenuWaitBg)
        .Method("LoadMenu", &LevelFail::LoadMenu)
        .Method("LoadGameScene", &LevelFail::LoadGameScene);
}

void LevelFail::OnEnable() {
    BGsound = ScreenSupport::FindTagged(scene(), ScreenSupport::kBackgroundSoundTag);
    ScreenSupport::SetShownAll(BGsound, false);
    ScreenSupport::SwitchOffDangerSound(scene());
    // Hidden first, because the fade shows Head again as its last step.
    ScreenSupport::SetShown(Head, false);
    StartCoroutine(ScreenSupport::FadeInOverlay(Overlay, Head));
}

void LevelFail::OnDisable() { ScreenSupport::HideOverlay(Overlay.Get()); }

void LevelFail::OnHomePressed() { Invoke("MenuWaitBg", kButtonDelay); }

void LevelFail::MenuWaitBg() {
    ScreenSupport::SetShown(waitHome, true);
    // Started from the first delayed step, so the waits add up: 0.5 s + 2 s = 2.5 s from the press
    // to the menu.
    Invoke("LoadMenu", kMenuDelay);
}

void LevelFail::LoadMenu() { engine().LoadScene(Constant::SCENE::MAIN_MENU); }

void LevelFail::OnRetryPressed() {
    // Recorded at the press, before the delay, so the value is ready when the gameplay scene
    // loads.
    Constant::ReplayLevel = LevelSpawner::currentLevel;
    SoundManager* sounds = scene().FindObjectOfType<SoundManager>();
    engine::AudioSource* own = sounds ? sounds->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
    // Null when either the manager or its source is absent; the retry goes ahead in both cases,
    // with only a warning.
    if (own) {
        own->SetMute(false);
    } else {
        engine::Log::Warning(Describe() + ": no sound manager source to unmute on retry");
    }
    Invoke("LoadGameScene", kButtonDelay);
}

void LevelFail::LoadGameScene() {
    // Hidden before the load: outside a frame the load runs at once and takes this object along.
    gameObject()->SetActive(false);
    engine().LoadScene(Constant::SCENE::GAME_PLAY);
}

void LevelFail::Blocky() { engine().LoadScene(Constant::SCENE::GAME_PLAY); }

void LevelFail::LoadScientistGamePlay() { engine().LoadScene(Constant::SCENE::GAME_PLAY_SCIENTIST); }

}  // namespace game
