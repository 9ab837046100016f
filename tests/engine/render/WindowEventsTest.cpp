/*
 * Tests how a Window fails to open and how it turns SDL input into engine events. The failure test
 * changes environment variables through ScopedEnv, tries to open a window and reads the captured
 * log. The event tests open a real window, poll once to clear the start-up events, then feed input
 * through SDL itself, by queued events or a virtual joystick, and check what PollEvents hands
 * back. They skip when no display variable is set, so they depend on the failure test putting the
 * environment back.
 */
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sets (or, for null, unsets) an environment variable for the life of the object and puts the
// old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            // Copied first because the value may itself come from getenv on the same variable, as
            // it does for DISPLAY and WAYLAND_DISPLAY below.
            const std::string copy = value;
            setenv(name, copy.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    // Empty means the variable was not set at all, which the destructor keeps apart from set to an
    // empty string.
    std::optional<std::string> old_;
};

TEST(WindowOpen, FailsWithOneClearLineWithoutDisplayOrGl) {
    struct Case {
        const char* driver;
        WindowResult result;
        const char* line;
    };
    const Case cases[] = {
        {"no-such-video-driver", WindowResult::NoDisplay, "window: no display available"},
        // SDL's dummy driver has windows but no GL at all.
        {"dummy", WindowResult::NoGlContext, "window: no OpenGL 3.3 core or OpenGL ES 3.0 context"},
        // No display server: SDL would settle for a driver that shows nothing.
        {nullptr, WindowResult::NoDisplay, "window: no display available (DISPLAY and WAYLAND_DISPLAY unset; SDL video: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver ? c.driver : "none asked for");
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        // With a driver named, the variable is set to its present value and so stays as it was;
        // only the last case removes it.
        ScopedEnv x11("DISPLAY", c.driver ? std::getenv("DISPLAY") : nullptr);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.driver ? std::getenv("WAYLAND_DISPLAY") : nullptr);
        // Made anew for each case and before Open, so the count below covers this attempt alone.
        LogCapture capture;
        Window window;
        EXPECT_EQ(window.Open(WindowOptions{}), c.result);
        EXPECT_FALSE(window.IsOpen());
        // An ASSERT, since the next checks index element 0.
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        // A substring is enough, which lets the last case stop at "SDL video: " and leave the rest
        // of the line open.
        EXPECT_NE(capture.Lines()[0].text.find(c.line), std::string::npos) << capture.Lines()[0].text;
    }
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

// The button is always the right one; `which` tells a real mouse from SDL's touch copy.
SDL_Event MouseButton(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = which;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Positions and deltas are fractions of the window, with y running down from the top, as SDL
// reports touches.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, float dx = 0.0f, float dy = 0.0f) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}

TEST(WindowEvents, PumpTurnsSdlEventsIntoEngineEvents) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (DISPLAY and WAYLAND_DISPLAY unset); ctest runs this under xvfb-run";
    }
    Window window;
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    // The expected positions below are worked out for a drawable of exactly 320x200, so high-DPI
    // scaling and resizing are off.
    options.highDpi = false;
    options.resizable = false;
    ASSERT_EQ(window.Open(options), WindowResult::Ok);
    ASSERT_EQ(window.DrawableSize(), glm::ivec2(320, 200));
    std::vector<PlatformEvent> ignored;
    // Clears what opening the window queued, so it cannot mix with the pushed input.
    window.PollEvents(ignored);

    std::vector<SDL_Event> input = {
        Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W),
        Key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT),
        Key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK),
        Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE),
        MouseButton(0, 10, 20),
        MouseButton(SDL_TOUCH_MOUSEID, 10, 20),  // SDL's mouse copy of a touch: dropped
        Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
        Finger(SDL_FINGERDOWN, 88, 0.25f, 0.5f),
        Finger(SDL_FINGERUP, 77, 0.5f, 0.25f),
        Finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f),
        Finger(SDL_FINGERMOTION, 88, 0.35f, 0.6f, 0.1f, 0.1f),
    };
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    input.push_back(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.push_back(quit);
    for (SDL_Event& e : input) {
        // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out and
        // a negative value is an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    std::vector<PlatformEvent> all;
    window.PollEvents(all);
    std::vector<PlatformEvent> events;
    // The window system may add focus, size and mouse hover events of its own.
    for (const PlatformEvent& e : all) {
        using T = PlatformEvent::Type;
        // Only hover moves of the mouse are left out; touch moves stay, as one of them is expected
        // at index 9.
        if (e.type == T::FocusGained || e.type == T::FocusLost || e.type == T::Resized ||
            (e.type == T::PointerMove && !e.touch)) {
            continue;
        }
        events.push_back(e);
    }
    using T = PlatformEvent::Type;
    // 13 events go in and the touch-made mouse press is dropped, leaving 12. The fixed indices
    // below rely on this count and on the order being kept.
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[0].type, T::KeyDown);
    EXPECT_EQ(events[0].key, "w");
    EXPECT_EQ(events[0].text, "w");
    EXPECT_EQ(events[1].type, T::KeyUp);
    EXPECT_EQ(events[1].key, "left");
    EXPECT_EQ(events[2].key, "escape");  // a phone's back key
    EXPECT_EQ(events[3].key, "space");
    EXPECT_EQ(events[3].text, " ");

    EXPECT_EQ(events[4].type, T::PointerDown);
    EXPECT_EQ(events[4].pointerId, 0);
    EXPECT_FALSE(events[4].touch);
    // SDL_BUTTON_RIGHT becomes button 1 in engine numbering.
    EXPECT_EQ(events[4].button, 1);
    EXPECT_EQ(events[4].position, glm::vec2(10.0f, 180.0f));  // y up from the bottom edge

    EXPECT_EQ(events[5].type, T::PointerDown);
    EXPECT_TRUE(events[5].touch);
    EXPECT_EQ(events[5].pointerId, 1);
    // x is 0.5 * 320 = 160; y is flipped, (1 - 0.25) * 200 = 150.
    EXPECT_EQ(events[5].position, glm::vec2(160.0f, 150.0f));
    EXPECT_EQ(events[6].pointerId, 2);
    EXPECT_EQ(events[7].type, T::PointerUp);
    EXPECT_EQ(events[7].pointerId, 1);
    EXPECT_EQ(events[8].type, T::PointerDown);
    // Finger 77 held id 1 and 88 holds 2; lifting 77 freed 1 for finger 99.
    EXPECT_EQ(events[8].pointerId, 1) << "a new finger takes the smallest free id";
    EXPECT_EQ(events[8].position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(events[9].type, T::PointerMove);
    EXPECT_EQ(events[9].pointerId, 2);
    // 0.1 * 320 = 32 across, and 0.1 * 200 = 20 down, which is -20 with y up. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(events[9].delta.x, 32.0f, 1e-3f);
    EXPECT_NEAR(events[9].delta.y, -20.0f, 1e-3f);

    EXPECT_EQ(events[10].type, T::Wheel);
    EXPECT_EQ(events[10].wheel, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(events[11].type, T::QuitRequested);
}

TEST(WindowEvents, AGameControllerPluggedInDrivesPadKeysAndAxes) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (DISPLAY and WAYLAND_DISPLAY unset); ctest runs this under xvfb-run";
    }
    Window window;
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    ASSERT_EQ(window.Open(options), WindowResult::Ok);
    std::vector<PlatformEvent> events;
    window.PollEvents(events);

    // SDL's virtual joystick, typed as a game controller: hot-plugged while the window runs.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    // Polls five times with a short wait before each, giving joystick changes time to arrive, then
    // keeps only pad events in their order. The rfind at position 0 is a "starts with" test.
    const auto pump = [&] {
        std::vector<PlatformEvent> all;
        for (int i = 0; i < 5; ++i) {
            SDL_Delay(5);
            window.PollEvents(all);
        }
        std::vector<PlatformEvent> pad;
        for (const PlatformEvent& e : all)
            if (e.type == PlatformEvent::Type::GamepadsChanged || e.type == PlatformEvent::Type::GamepadAxis ||
                e.key.rfind("pad ", 0) == 0)
                pad.push_back(e);
        return pad;
    };
    std::vector<PlatformEvent> added = pump();
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.back().type, PlatformEvent::Type::GamepadsChanged);
    EXPECT_EQ(added.back().gamepads, 1);

    // SDL finds a joystick by instance id only if it is already open, so a non-null result shows
    // that the window opened it. The device index must first be turned into that id.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr) << "the window opened the controller it was told of";
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's stick y is negative when pushed forward, so the lowest value must come out flipped,
    // close to +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed forward
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    std::vector<PlatformEvent> pressed = pump();
    // Flags rather than indices, because the three changes may arrive in any order and among other
    // axis events.
    bool a = false, forward = false, trigger = false;
    for (const PlatformEvent& e : pressed) {
        a = a || (e.type == PlatformEvent::Type::KeyDown && e.key == "pad a");
        forward = forward || (e.type == PlatformEvent::Type::GamepadAxis && e.key == "pad lefty" && e.axisValue > 0.99f);
        // The trigger is an axis in SDL, yet a full pull must also arrive as a key press.
        trigger = trigger || (e.type == PlatformEvent::Type::KeyDown && e.key == "pad rt");
    }
    EXPECT_TRUE(a);
    EXPECT_TRUE(forward) << "y is up: a stick pushed forward reads +1";
    EXPECT_TRUE(trigger);

    SDL_JoystickDetachVirtual(device);
    std::vector<PlatformEvent> removed = pump();
    ASSERT_FALSE(removed.empty());
    // The last pad event is the one checked, so releases reported before the count changes do no
    // harm.
    EXPECT_EQ(removed.back().type, PlatformEvent::Type::GamepadsChanged);
    EXPECT_EQ(removed.back().gamepads, 0);
}

}  // namespace
}  // namespace engine
