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

// The level-complete screen, on its panel in the gameplay scene; the HUD shows it on the level
// win. Showing it records the progress: the next level is unlocked when the finished level is the
// highest unlocked one, and the finished level + 1 is stored as the level to start next. It also
// silences the level (background music hidden, the danger source off, the enemy's and the
// player's sources at volume 0), stops the player and fades the overlay in (alpha 0.1 up by 0.1
// every 0.1 s of game time), showing Head once the fade has passed 1. The screen is left only by
// loading a scene; each of its buttons sets the time scale back to 1 first, so a sped-up set
// piece does not carry its speed into the next scene.
class LevelComplete final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelComplete>& type);

    static constexpr int kLastLevel = 16;
    static constexpr float kMenuDelay = 2.0f;

    engine::Handle<engine::GameObject> BtnsWithnext;     // Home, Retry and Next
    engine::Handle<engine::GameObject> BtnsWithoutNext;  // the row for the last level
    engine::Handle<engine::GameObject> waitHome;         // shown while the menu loads
    std::vector<engine::Handle<engine::GameObject>> BGsound;  // found when the screen opens
    engine::Handle<engine::GameObject> Head;
    engine::Handle<engine::Image> Overlay;

    // The screen shown: the steps above.
    void OnEnable() override;
    // The screen hidden: the overlay back to alpha 0 and hidden.
    void OnDisable() override;

    // Buttons.
    void OnHomePressed();   // waitHome shown; "Menu" 2 s later
    void OnNextPressed();   // music shown again; "GamePlay" (the stored level is the next one)
    void OnRetryPressed();  // music shown again; "GamePlay" replaying the level just played

    void LoadMenu();
    // Hides the screen and loads "GamePlay".
    void LoadGamePlay();

private:
};

}  // namespace game
