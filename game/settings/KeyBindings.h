#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class InputSystem;
}

namespace game {

// One action the player can bind, with its default keys. Keyboard keys are the player's to
// change; gamepad buttons ("pad ...") stay as they are.
struct ActionEntry {
    std::string action;
    std::string label;  // as the settings panel names it; empty for the tray's fixed digits
    std::vector<std::string> keys;
    std::vector<std::string> padButtons;
    bool remappable = true;
};

// The keyboard and gamepad bindings of the game's actions: defaults (WASD and arrows, E
// interact, Shift sprint, H hide, Esc pause, 1-9 the tray), the player's changes stored under
// "Settings.Key." + action (the keyboard keys, comma-separated; empty when unbound).
class KeyBindings {
public:
    KeyBindings() = delete;

    static constexpr const char* kInteract = "Interact";
    static constexpr const char* kSprint = "Sprint";
    static constexpr const char* kHide = "Hide";
    static constexpr const char* kPause = "Pause";
    static constexpr const char* kTrayNext = "TrayNext";
    static constexpr const char* kTrayPrevious = "TrayPrevious";
    // "Tray1".."Tray9": the tray's slots.
    [[nodiscard]] static std::string TraySlot(int n);

    [[nodiscard]] static const std::vector<ActionEntry>& Actions();
    [[nodiscard]] static const ActionEntry* Find(std::string_view action);

    // The keyboard keys of an action: the player's, else the defaults.
    [[nodiscard]] static std::vector<std::string> Keys(std::string_view action);

    struct BindResult {
        bool bound = false;
        // The action that had KEY before and lost it ("" when none).
        std::string tookFrom;
    };
    // Makes KEY the keyboard key of ACTION. Another action bound to KEY loses it (the result
    // names it, so the panel can warn). Refused for an unknown or fixed action, for the escape
    // key (always the back key) and for gamepad buttons.
    static BindResult Bind(std::string_view action, const std::string& key);
    static void ResetToDefaults();
    // An action without any keyboard key after a conflict.
    [[nodiscard]] static bool IsUnbound(std::string_view action);

    // Every action's keyboard keys and pad buttons into the input system's actions.
    static void ApplyTo(engine::InputSystem& input);

    // How a key name reads on the panel: "W", "Shift", "Space", "↑".
    [[nodiscard]] static std::string KeyLabel(const std::string& key);
};

}  // namespace game
