/*
 * Freezes the running game on opening and restarts it on the way out. OnEnable fills two lists,
 * the sound sources and the music objects; the mute step and the buttons work from those lists
 * rather than searching again. Resume brings back the HUD pieces and hides the panel, Retry
 * reloads the gameplay scene, and Home reports the departure before a delayed return to the menu.
 * OnDisable is the common end that restarts time however the panel is closed.
 */
#include "game/ui/menus/PauseScreen.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/LevelSpawner.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/menus/ScreenSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {

HintManager* FindHintManager(const engine::Scene& scene) {
    engine::GameObject* hintObject = scene.FindWithTag(Constant::TAG::HINT);
    return hintObject ? hintObject->GetComponent<HintManager>() : nullptr;
}

// Works through SetSourceVolume, so handles that yield no object and objects without a source are
// passed over.
void SetMusicVolume(const std::vector<engine::Handle<engine::GameObject>>& music, float volume) {
    for (const auto& object : music) ScreenSupport::SetSourceVolume(object.Get(), volume);
}

}  // namespace

void PauseScreen::Reflect(engine::TypeBuilder<PauseScreen>& type) {
    type.Field("hintModule", &PauseScreen::hintModule)
        .Field("hudItem", &PauseScreen::hudItem)
        .Field("waitBG", &PauseScreen::waitBG)
        .Field("joystick", &PauseScreen::joystick)
        .Field("BGsound", &PauseScreen::BGsound)
        .Field("allAudiosources", &PauseScreen::allAudiosources)
        .Field("soundsOffTime", &PauseScreen::soundsOffTime)
        .Method("OnResumePressed", &PauseScreen::OnResumePressed)
        .Method("OnRetryPressed", &PauseScreen::OnRetryPressed)
        .Method("OnHomePressed", &PauseScreen::OnHomePressed)
        .Method("SoundsOff", &PauseScreen::SoundsOff)
        .Method("LoadMenu", &PauseScreen::LoadMenu);
}

void PauseScreen::OnEnable() {
    // Emptied first, since the list stays filled from one opening to the next and would otherwise
    // gather duplicates.
    allAudiosources.clear();
    for (engine::AudioSource* source : scene().FindObjectsOfType<engine::AudioSource>())
        allAudiosources.emplace_back(source);
    // The delay counts game time, which stops a few lines down: the default 0 still falls due, but
    // a positive delay does not run down while the scale is 0.
    Invoke("SoundsOff", soundsOffTime);

    BGsound = ScreenSupport::FindTagged(scene(), ScreenSupport::kBackgroundSoundTag);
    SetMusicVolume(BGsound, 0.0f);
    ScreenSupport::SwitchOffDangerSound(scene());

    engine().time().SetTimeScale(0.0f);
    ScreenSupport::SetShown(hudItem, false);
}

void PauseScreen::OnDisable() {
    CancelInvoke("SoundsOff");
    engine().time().SetTimeScale(1.0f);
}

void PauseScreen::SoundsOff() {
    for (const auto& handle : allAudiosources) {
        // Sources can disappear between the listing and this delayed step, so each handle is
        // checked again.
        if (engine::AudioSource* source = handle.Get()) source->SetMute(true);
    }
}

void PauseScreen::UnmuteSources() {
    for (const auto& handle : allAudiosources) {
        if (engine::AudioSource* source = handle.Get()) source->SetMute(false);
    }
}

void PauseScreen::OnResumePressed() {
    // The hint bar and the objective button are reached through other objects, looked up now; if
    // either owner is missing, its step is skipped and the rest of the resume goes on.
    if (HintManager* hints = FindHintManager(scene())) ScreenSupport::SetShown(hints->instructionBar, true);
    engine().time().SetTimeScale(1.0f);
    SetMusicVolume(BGsound, 1.0f);
    if (HUD* hud = ScreenSupport::FindHud(scene())) ScreenSupport::SetShown(hud->ShowObjectivebtn, true);
    ScreenSupport::SetShown(hintModule, true);
    ScreenSupport::SetShown(joystick, true);
    ScreenSupport::SetShown(hudItem, true);
    UnmuteSources();
    // Deactivation leads to OnDisable, which drops a mute still waiting; otherwise it could undo
    // the unmuting above.
    gameObject()->SetActive(false);
}

void PauseScreen::OnRetryPressed() {
    UnmuteSources();
    Constant::ReplayLevel = LevelSpawner::currentLevel;
    // Hidden before the load: outside a frame the load runs at once and takes this object along.
    gameObject()->SetActive(false);
    engine().LoadScene(Constant::SCENE::GAME_PLAY);
}

void PauseScreen::OnHomePressed() {
    // Must precede the Invoke below: at the frozen scale of 0 its 2 s would not pass.
    engine().time().SetTimeScale(1.0f);
    // Stays at -1 unless a hint manager supplies its index, so the event is sent either way.
    int instruction = -1;
    if (HintManager* hints = FindHintManager(scene())) {
        instruction = hints->instructionIndex;
    } else {
        engine::Log::Warning(Describe() + ": no hint manager (object tagged Hint) for the leaving event; instruction -1");
    }
    Constant::LogDesignEvent(DesignEvents::UserLeft(Constant::CurrLevel, instruction));
    ScreenSupport::SetShown(waitBG, true);
    UnmuteSources();
    Invoke("LoadMenu", kMenuDelay);
}

void PauseScreen::LoadMenu() { engine().LoadScene(Constant::SCENE::MAIN_MENU); }

}  // namespace game
