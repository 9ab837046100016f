#pragma once

#include "engine/core/EngineModule.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Engine;

// Keyboard, mouse and touch state, sampled once per frame in the input phase and constant until
// the next sample. The platform (or a script) queues events between frames with the Push calls;
// a sample applies them in order. A key or pointer that goes down and up within one batch is seen
// down in this frame and up in the next, so every press lasts at least one frame.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up (the UI layout
// space). Pointer 0 is the mouse (left button); every other id is a touch finger.
//
// Gamepads: buttons arrive as keys named "pad a", "pad b", "pad x", "pad y", "pad start",
// "pad back", "pad lb", "pad rb", "pad lt", "pad rt", "pad ls", "pad rs", "pad up", "pad down",
// "pad left", "pad right"; sticks and triggers as axes "pad leftx", "pad lefty", "pad rightx",
// "pad righty" (-1..1, y up) read with a dead zone. Actions name sets of keys (remappable), and
// "Horizontal" / "Vertical" follow the move actions when they are bound, plus the left stick.
enum class InputDevice { Pointer, Keyboard, Gamepad };

class InputSystem final : public EngineModule {
public:
    // Stick deflection below this reads 0; above it the reading is rescaled to start from 0.
    static constexpr float kStickDeadZone = 0.2f;
    // The actions that drive "Horizontal" and "Vertical" when bound.
    static constexpr const char* kMoveLeft = "MoveLeft";
    static constexpr const char* kMoveRight = "MoveRight";
    static constexpr const char* kMoveBack = "MoveBack";
    static constexpr const char* kMoveForward = "MoveForward";

    static constexpr int kMousePointer = 0;
    // Pointer ids from here on are presses made for the player (a key or a pad button pressing
    // an on-screen button); they do not change LastDevice.
    static constexpr int kVirtualPointerBase = 100000;
    // "Mouse X" / "Mouse Y" per pixel of primary-pointer motion.
    static constexpr float kDefaultPointerAxisScale = 0.1f;

    enum class PointerPhase { Down, Move, Up };
    // One pointer change of this frame, in the order it happened (UI routing replays these).
    struct PointerEvent {
        PointerPhase phase = PointerPhase::Move;
        int id = kMousePointer;
        glm::vec2 position{0.0f};
    };
    struct Pointer {
        int id = kMousePointer;
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};  // motion since the previous sample (0 in its first frame)
        bool held = false;      // mouse: left button down; touch: finger on the screen
        bool wentDown = false;  // this frame
        bool wentUp = false;    // this frame
        [[nodiscard]] bool isTouch() const { return id != kMousePointer; }
    };

    void OnAdded(Engine& engine) override;
    void OnInput() override;
    // Focus loss: nothing stays held while the window is away.
    void OnPause() override { ReleaseAll(); }

    // Applies the queued events; runs once per frame (later calls in the same frame do nothing),
    // so the UI can make sure input was sampled before it routes pointers.
    void Sample();
    // Increases by one at every sample.
    [[nodiscard]] uint64_t SampleCount() const { return sampleCount_; }

    // Event feed (window, scripted input, tests). Names are key names as below.
    void PushPointerDown(int id, float x, float y);
    void PushPointerMove(int id, float x, float y);
    void PushPointerUp(int id, float x, float y);
    // Relative mouse motion (a captured mouse): counts toward "Mouse X/Y", moves no pointer.
    void PushMouseMotion(float dx, float dy);
    void PushKeyDown(std::string_view name);
    void PushKeyUp(std::string_view name);
    void PushWheel(float amount);
    void PushGamepadAxis(std::string_view axis, float value);
    // How many game controllers are attached (hot-plug).
    void SetGamepadCount(int count) { gamepadCount_ = count; }
    [[nodiscard]] int GamepadCount() const { return gamepadCount_; }
    // Focus loss: every held key and pointer is released at the next sample.
    void ReleaseAll();

    // Keys by lower-case name: "a".."z", "w", "left", "right", "up", "down", "escape", "space", ...
    [[nodiscard]] bool GetKey(std::string_view name) const;
    [[nodiscard]] bool GetKeyDown(std::string_view name) const;
    [[nodiscard]] bool GetKeyUp(std::string_view name) const;
    // The back key (escape, also a phone's back key), the pause action or a pad's start or B
    // button went down this frame.
    [[nodiscard]] bool BackKeyDown() const;
    // Keys that went down this frame (for a "press a key" prompt).
    [[nodiscard]] const std::unordered_set<std::string>& KeysDown() const { return down_; }

    // Actions: named sets of keys. Binding an action replaces its keys.
    static constexpr const char* kPauseAction = "Pause";
    void SetActionKeys(std::string_view action, std::vector<std::string> keys);
    [[nodiscard]] const std::vector<std::string>& ActionKeys(std::string_view action) const;
    [[nodiscard]] bool GetAction(std::string_view action) const;
    [[nodiscard]] bool GetActionDown(std::string_view action) const;
    [[nodiscard]] bool GetActionUp(std::string_view action) const;

    // A gamepad axis with the dead zone applied (0 for an unknown name).
    [[nodiscard]] float GetGamepadAxis(std::string_view axis) const;
    // Motion of a captured mouse (relative motion) since the previous frame, in pixels, y up.
    [[nodiscard]] glm::vec2 MouseLookMotion() const { return mouseLookMotion_; }
    // The device the player used last: a touch or click is the pointer, a key or the wheel the
    // keyboard, a pad button or a stick past half way the gamepad.
    [[nodiscard]] InputDevice LastDevice() const { return lastDevice_; }

    // "Horizontal", "Vertical" (WASD / arrows, -1..1), "Mouse X", "Mouse Y" (primary-pointer
    // motion since the previous frame times the pointer axis scale, y up), "Mouse ScrollWheel"
    // (wheel amount pushed since the previous frame). Unknown names read 0 with one warning.
    [[nodiscard]] float GetAxis(std::string_view name) const;
    void SetPointerAxisScale(float scale) { pointerAxisScale_ = scale; }

    // The primary pointer: the first touch while any finger is down, else the mouse (once the
    // mouse has reported anything).
    [[nodiscard]] const Pointer* PrimaryPointer() const;
    [[nodiscard]] bool PrimaryPointerHeld() const;
    [[nodiscard]] const Pointer* FindPointer(int id) const;
    // Held pointers, pointers released this frame, and the mouse.
    [[nodiscard]] const std::vector<Pointer>& Pointers() const { return pointers_; }
    [[nodiscard]] const std::vector<PointerEvent>& FramePointerEvents() const { return frameEvents_; }
    [[nodiscard]] bool AnyTouchHeld() const;

private:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, MouseMotion, PadAxis };
    struct Queued {
        Kind kind = Kind::PointerMove;
        int id = 0;
        glm::vec2 value{0.0f};
        std::string key;
    };

    Pointer* FindPointerMutable(int id);
    void ApplyPointer(const Queued& event);
    void ApplyKey(const Queued& event);
    [[nodiscard]] static std::string NormaliseKey(std::string_view name);
    [[nodiscard]] float KeyAxis(const char* negA, const char* negB, const char* posA, const char* posB) const;
    [[nodiscard]] float MoveAxis(const char* negative, const char* positive, const char* negA, const char* negB,
                                 const char* posA, const char* posB, const char* stick) const;

    Engine* engine_ = nullptr;
    std::vector<Queued> queue_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<int> touchOrder_;  // held fingers, earliest first
    std::unordered_set<std::string> held_, down_, up_;
    float wheel_ = 0.0f;
    glm::vec2 pendingMouseMotion_{0.0f};
    glm::vec2 primaryMotion_{0.0f};
    int lastPrimaryId_ = -1;
    glm::vec2 lastPrimaryPosition_{0.0f};
    bool mousePresent_ = false;
    float pointerAxisScale_ = kDefaultPointerAxisScale;
    std::unordered_map<std::string, float> padAxes_;
    std::unordered_map<std::string, std::vector<std::string>> actions_;
    glm::vec2 mouseLookMotion_{0.0f};
    InputDevice lastDevice_ = InputDevice::Pointer;
    int gamepadCount_ = 0;
    uint64_t sampleCount_ = 0;
    long long sampledFrame_ = -1;
    mutable std::unordered_set<std::string> warnedAxes_;
};

}  // namespace engine
