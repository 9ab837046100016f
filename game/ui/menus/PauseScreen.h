#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The pause screen, on its panel in the gameplay scene; the HUD shows it from the pause button or
// the back key. Showing it collects every live sound source and mutes them soundsOffTime seconds
// of game time later (a zero delay still runs at the next timer pass, so the default mutes at
// once), turns the background music down to 0, switches off the danger source, freezes the game
// (time scale 0) and hides hudItem. Hiding it by any means sets the time scale back to 1 and
// drops a mute step that has not run yet, so a late mute cannot silence the resumed game.
class PauseScreen final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PauseScreen>& type);

    static constexpr float kMenuDelay = 2.0f;

    engine::Handle<engine::GameObject> hintModule;
    engine::Handle<engine::GameObject> hudItem;
    engine::Handle<engine::GameObject> waitBG;
    engine::Handle<engine::GameObject> joystick;
    std::vector<engine::Handle<engine::GameObject>> BGsound;          // found when shown
    std::vector<engine::Handle<engine::AudioSource>> allAudiosources;  // found when shown
    float soundsOffTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    // Buttons.
    // Instruction bar (if the hint object exists), time scale 1, music volume 1, the HUD's
    // objective button, hintModule, joystick and hudItem shown, sources unmuted, screen hidden.
    void OnResumePressed();
    // Sources unmuted; "GamePlay" replaying the level; screen hidden.
    void OnRetryPressed();
    // Time scale 1; the leaving design event; waitBG shown; sources unmuted; "Menu" 2 s later.
    void OnHomePressed();

    void SoundsOff();  // the delayed mute step
    void LoadMenu();

private:
    void UnmuteSources();
};

}  // namespace game
