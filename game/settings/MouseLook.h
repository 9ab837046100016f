#pragma once

namespace engine {
class Engine;
}

namespace game {

// When the desktop window captures the mouse for looking: during play only, that is while the
// player's look pad is live, the game is not paused (time scale above 0) and no popup, menu,
// keypad or settings panel is over the view (UiFocus::PopupOpen). Everywhere else the cursor is
// free to press buttons.
class MouseLook {
public:
    MouseLook() = delete;

    [[nodiscard]] static bool Wanted(engine::Engine& engine);
};

}  // namespace game
