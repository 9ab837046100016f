#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The level-fail screen, on its panel in the gameplay scene; the HUD shows it after the final
// fail. Showing it hides the background music, switches off the danger source, hides Head and
// fades the overlay in (as the level-complete screen does). It records no progress. The screen is
// left only by loading a scene.
class LevelFail final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelFail>& type);

    static constexpr float kButtonDelay = 0.5f;
    static constexpr float kMenuDelay = 2.0f;

    engine::Handle<engine::GameObject> waitHome;
    std::vector<engine::Handle<engine::GameObject>> BGsound;  // found when the screen opens
    engine::Handle<engine::GameObject> Head;
    engine::Handle<engine::Image> Overlay;

    void OnEnable() override;
    void OnDisable() override;  // the overlay back to alpha 0 and hidden

    // Buttons.
    // 0.5 s later MenuWaitBg shows waitHome, and 2 s after that "Menu" loads.
    void OnHomePressed();
    // Replays the level just played: the sound manager's own source unmuted, 0.5 s later
    // LoadGameScene.
    void OnRetryPressed();
    void Blocky();                 // loads "GamePlay"
    void LoadScientistGamePlay();  // loads the second gameplay scene

    void MenuWaitBg();
    void LoadMenu();
    void LoadGameScene();  // hides the screen and loads "GamePlay"

private:
};

}  // namespace game
