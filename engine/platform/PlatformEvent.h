#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine {

// One input or window event from the platform, in plain engine terms. Positions and motion
// are in drawable pixels (what the renderer draws, high-DPI included) with the origin at the
// bottom-left corner and y up, like UI canvas coordinates.
struct PlatformEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,          // text typed (UTF-8), for text fields
        Wheel,
        Resized,
        GamepadAxis,   // key: "pad leftx", "pad lefty", "pad rightx", "pad righty"; axisValue -1..1, y up
        GamepadsChanged,  // a game controller was connected or disconnected; gamepads: how many now
        FocusLost,     // also when the app goes to the background
        FocusGained,
        QuitRequested,
    };

    Type type = Type::QuitRequested;
    // Pointer: 0 is the mouse; each finger gets the smallest free id from 1 up while it is down.
    int pointerId = 0;
    bool touch = false;
    int button = 0;               // mouse button: 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};        // PointerMove: motion since the previous event of that pointer
    // KeyDown / KeyUp: lower-case names: "a".."z", "0".."9", "space", "escape" (also a phone's
    // back key), "return", "backspace", "tab", "left", "right", "up", "down", "left shift",
    // "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "f1".."f12", ...
    std::string key;
    // KeyDown: the character the key stands for when it is printable ("w", "1", " "); Text: the typed text.
    std::string text;
    bool repeat = false;          // KeyDown from key repeat
    glm::vec2 wheel{0.0f};        // Wheel: x to the right, y positive scrolling up / away
    glm::ivec2 size{0};           // Resized: the new drawable size in pixels
    float axisValue = 0.0f;       // GamepadAxis
    int gamepads = 0;             // GamepadsChanged
    // Game controller buttons arrive as KeyDown / KeyUp with the keys "pad a", "pad b", "pad x",
    // "pad y", "pad back", "pad start", "pad ls", "pad rs", "pad lb", "pad rb", "pad lt", "pad rt"
    // (triggers past half way), "pad up", "pad down", "pad left", "pad right".
};

}  // namespace engine
