/*
 * Opens one SDL window with an OpenGL context and turns SDL's event queue into PlatformEvents.
 * Open starts the SDL subsystems, tries the allowed context kinds in turn and keeps the first that
 * works; Close takes it all down again, and both Open and the destructor call it. PollEvents
 * drains the queue through Impl::Translate, which converts positions to drawable pixels with y up
 * and keeps the finger ids, open controllers and trigger states that must last between events.
 * Calls made while nothing is open do nothing or return an empty or default value.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// One entry in the list Open works through. `es` picks both the profile and the version (ES 3.0 or
// core 3.3); `name` only appears in the collected error text.
struct ContextAttempt {
    bool es;
    const char* name;
};

std::string Lower(std::string text) {
    for (char& c : text) {
        // std::tolower is undefined for negative values, which bytes above 0x7F can be when char
        // is signed, hence the cast first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Whole names, ignoring case. Open refuses these drivers unless AskedFor finds them in the
// environment.
bool IsInvisibleDriver(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// SDL_VIDEODRIVER names DRIVER among its comma-separated choices.
bool AskedFor(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked == nullptr) return false;
    // Both sides are lower-cased, so the comparison below ignores case.
    const std::string wanted = Lower(driver);
    std::string list = Lower(asked);
    std::size_t start = 0;
    // With "x11,dummy" (9 characters) the passes compare [0,3) and [4,9); start then becomes 10
    // and the loop ends. The <= admits start == size, an empty last entry, which compare accepts
    // without throwing.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, wanted) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The scancode is tested first, so the back key reads as "escape" whatever key code comes with it.
// Fixed names come next, then the letter, digit and function key ranges; what remains takes SDL's
// own name in lower case, which is empty for a key SDL cannot name.
std::string KeyName(SDL_Keycode key, SDL_Scancode scancode) {
    if (scancode == SDL_SCANCODE_AC_BACK) {
        return "escape";
    }
    switch (key) {
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_ESCAPE: return "escape";
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: return "return";
        case SDLK_KP_ENTER: return "enter";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        case SDLK_DELETE: return "delete";
        case SDLK_LSHIFT: return "left shift";
        case SDLK_RSHIFT: return "right shift";
        case SDLK_LCTRL: return "left ctrl";
        case SDLK_RCTRL: return "right ctrl";
        case SDLK_LALT: return "left alt";
        case SDLK_RALT: return "right alt";
        case SDLK_AC_BACK: return "escape";
        default: break;
    }
    // SDL's codes for letters and digits are their ASCII values, letters in lower case, so the
    // code itself is the name.
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>(key));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return std::string(1, static_cast<char>(key));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // The F1 to F12 codes are consecutive: SDLK_F5 - SDLK_F1 + 1 = 5 gives "f5".
        return "f" + std::to_string(key - SDLK_F1 + 1);
    }
    return Lower(SDL_GetKeyName(key));
}

// The character a key stands for: its key code is the Unicode value for printable keys.
std::string KeyText(SDL_Keycode key) {
    // Keys without a character, such as arrows and function keys, carry the scancode mask bit.
    // Codes below 0x20 are control characters (return, tab, backspace, escape) and 0x7F is delete.
    // They all give empty text. Modifiers play no part here: shift with the A key still gives "a",
    // while the shifted letter comes with SDL_TEXTINPUT.
    if ((key & SDLK_SCANCODE_MASK) != 0 || key < 0x20 || key == 0x7F) {
        return {};
    }
    return TextLayout::EncodeUtf8(std::u32string(1, static_cast<char32_t>(key)));
}

// Gamepad buttons as the input kit's key names.
std::string PadButtonName(Uint8 button) {
    // Buttons without a name here give an empty string, which Translate takes as a reason to drop
    // the event.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "pad a";
        case SDL_CONTROLLER_BUTTON_B: return "pad b";
        case SDL_CONTROLLER_BUTTON_X: return "pad x";
        case SDL_CONTROLLER_BUTTON_Y: return "pad y";
        case SDL_CONTROLLER_BUTTON_BACK: return "pad back";
        case SDL_CONTROLLER_BUTTON_START: return "pad start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "pad ls";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "pad rs";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "pad lb";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "pad rb";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "pad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "pad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "pad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "pad right";
        default: return {};
    }
}

// Triggers past half way also press "pad lt" / "pad rt".
constexpr Sint16 kTriggerPress = 16384;

}  // namespace

// State behind Window. It holds raw SDL handles that nothing releases by itself, so Close has to
// run before it is destroyed.
struct Window::Impl {
    bool padsStarted = false;
    // Keyed by joystick instance id, which removal, button and axis events carry, and not by the
    // device index used for opening. The handles are owned here until ClosePad or Close closes
    // them.
    std::unordered_map<SDL_JoystickID, SDL_GameController*> pads;
    // Last reported pressed state of each controller's triggers, [0] left and [1] right. A new
    // entry starts as not pressed.
    std::unordered_map<SDL_JoystickID, std::array<bool, 2>> triggers;
    void OpenPad(int deviceIndex, std::vector<PlatformEvent>& out);
    void ClosePad(SDL_JoystickID id, std::vector<PlatformEvent>& out);
    void PadCount(std::vector<PlatformEvent>& out) const;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only after the matching SDL_InitSubSystem succeeded. SDL counts these calls, so Close
    // uses the flag to quit once per successful start.
    bool videoStarted = false;
    bool es = false;
    // Pointer ids of the fingers now down. An entry leaves at finger up, which frees its id for
    // the next touch.
    std::unordered_map<SDL_FingerID, int> fingers;

    glm::vec2 Scale() const;
    glm::vec2 FromWindow(float x, float y) const;
    int FingerDown(SDL_FingerID finger);
    int FingerId(SDL_FingerID finger) const;
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
};

// Drawable pixels per window unit: an 800 x 600 window with a 1600 x 1200 drawable gives (2, 2). A
// window with no width or height gives 1, avoiding a division by zero.
glm::vec2 Window::Impl::Scale() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    if (w <= 0 || h <= 0) {
        return {1.0f, 1.0f};
    }
    return {static_cast<float>(dw) / w, static_cast<float>(dh) / h};
}

// Scales to drawable pixels, then flips y because SDL counts down from the top. At scale 2 with a
// drawable 1200 high, (100, 50) becomes (200, 1100).
glm::vec2 Window::Impl::FromWindow(float x, float y) const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const glm::vec2 scale = Scale();
    return {x * scale.x, static_cast<float>(dh) - y * scale.y};
}

// Returns the smallest free id from 1 up: with 1 and 3 in use, a new finger gets 2. A finger
// already known keeps its id.
int Window::Impl::FingerDown(SDL_FingerID finger) {
    if (auto it = fingers.find(finger); it != fingers.end()) {
        return it->second;
    }
    int id = 1;
    bool taken = true;
    // The map has no order, so after each raise of id the scan starts over; the new value may
    // belong to an entry already passed. It ends once a full pass finds no match.
    while (taken) {
        taken = false;
        for (const auto& [key, value] : fingers) {
            if (value == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    fingers.emplace(finger, id);
    return id;
}

// Gives -1 for a finger without an entry, which makes Translate drop its motion and up events.
int Window::Impl::FingerId(SDL_FingerID finger) const {
    auto it = fingers.find(finger);
    return it == fingers.end() ? -1 : it->second;
}

// Appends at most one PlatformEvent per SDL event; kinds not handled here vanish. Fields a case
// does not set keep the defaults of PlatformEvent, so pointerId stays 0 for the mouse.
void Window::Impl::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    PlatformEvent e;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            e.type = PlatformEvent::Type::QuitRequested;
            out.push_back(e);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            e.type = PlatformEvent::Type::FocusLost;
            out.push_back(e);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            e.type = PlatformEvent::Type::FocusGained;
            out.push_back(e);
            return;
        case SDL_WINDOWEVENT:
            // SDL sends SIZE_CHANGED both when the user resizes the window and when the program
            // does, so SetSize is reported here too.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                e.type = PlatformEvent::Type::Resized;
                // The event's own numbers are in window units, so the size in pixels is asked for
                // separately.
                SDL_GL_GetDrawableSize(window, &e.size.x, &e.size.y);
                out.push_back(e);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                e.type = PlatformEvent::Type::FocusLost;
                out.push_back(e);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                e.type = PlatformEvent::Type::FocusGained;
                out.push_back(e);
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = event.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
            e.key = KeyName(event.key.keysym.sym, event.key.keysym.scancode);
            if (event.type == SDL_KEYDOWN) {
                e.text = KeyText(event.key.keysym.sym);
            }
            e.repeat = event.key.repeat != 0;
            out.push_back(e);
            return;
        case SDL_TEXTINPUT:
            e.type = PlatformEvent::Type::Text;
            e.text = event.text.text;
            out.push_back(e);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches already arrive as finger events; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            static constexpr std::array<int, 6> kButtons = {-1, 0, 2, 1, 3, 4};  // SDL: 1 left, 2 middle, 3 right
            // Indexed by SDL's button number: 2 (middle) gives 2 and 3 (right) gives 1. Entry 0
            // and numbers from 6 up give -1 and are dropped.
            const int button = event.button.button < kButtons.size() ? kButtons[event.button.button] : -1;
            if (button < 0) {
                return;
            }
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Type::PointerDown
                                                       : PlatformEvent::Type::PointerUp;
            e.button = button;
            e.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back(e);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            const glm::vec2 scale = Scale();
            e.type = PlatformEvent::Type::PointerMove;
            e.position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // Motion is scaled but not offset by the height, and y changes sign: at scale 2, yrel
            // 5 becomes -10.
            e.delta = {event.motion.xrel * scale.x, -event.motion.yrel * scale.y};
            out.push_back(e);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            // A flipped wheel reports its values with the opposite sign; undoing that gives both
            // directions one meaning. The precise values keep the fractions that smooth wheels and
            // touchpads send.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.type = PlatformEvent::Type::Wheel;
            e.wheel = {event.wheel.preciseX * sign, event.wheel.preciseY * sign};
            out.push_back(e);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 0, dh = 0;
            SDL_GL_GetDrawableSize(window, &dw, &dh);
            e.touch = true;
            // SDL gives touches as fractions of the window from the top left, so they are
            // multiplied by the drawable size directly and not by Scale. At height 1200, y 0.25
            // becomes 900.
            e.position = {event.tfinger.x * dw, (1.0f - event.tfinger.y) * dh};
            e.delta = {event.tfinger.dx * dw, -event.tfinger.dy * dh};
            if (event.type == SDL_FINGERDOWN) {
                e.type = PlatformEvent::Type::PointerDown;
                e.pointerId = FingerDown(event.tfinger.fingerId);
                // A new touch has no previous position to have moved from.
                e.delta = glm::vec2(0.0f);
            } else {
                e.pointerId = FingerId(event.tfinger.fingerId);
                if (e.pointerId < 0) {
                    return;  // a finger that went down before the window opened
                }
                if (event.type == SDL_FINGERUP) {
                    e.type = PlatformEvent::Type::PointerUp;
                    // Erased only after the id was copied into the event, so PointerUp still names
                    // the pointer it ends.
                    fingers.erase(event.tfinger.fingerId);
                } else {
                    e.type = PlatformEvent::Type::PointerMove;
                }
            }
            out.push_back(e);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index; for a removed one, below, it is the
            // instance id. The two must not be mixed up.
            OpenPad(event.cdevice.which, out);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which, out);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.key = PadButtonName(event.cbutton.button);
            if (e.key.empty()) {
                return;
            }
            e.type = event.type == SDL_CONTROLLERBUTTONDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
            out.push_back(e);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            const Sint16 raw = event.caxis.value;
            // Sint16 reaches one further down than up, so each side has its own divisor: -32768
            // gives exactly -1 and 32767 exactly 1.
            const float value = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
            e.type = PlatformEvent::Type::GamepadAxis;
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: e.key = "pad leftx"; e.axisValue = value; break;
                // SDL's stick y is negative when pushed up; the sign change makes up positive.
                case SDL_CONTROLLER_AXIS_LEFTY: e.key = "pad lefty"; e.axisValue = -value; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: e.key = "pad rightx"; e.axisValue = value; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: e.key = "pad righty"; e.axisValue = -value; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                    const int side = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
                    bool& held = triggers[event.caxis.which][static_cast<std::size_t>(side)];
                    const bool now = raw >= kTriggerPress;
                    // Axis events arrive for each small movement, but only a crossing of the
                    // threshold is reported: raw values 10000, 20000, 25000, 9000 give one KeyDown
                    // at 20000 and one KeyUp at 9000.
                    if (now == held) {
                        return;
                    }
                    held = now;
                    e.type = now ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
                    e.key = side == 0 ? "pad lt" : "pad rt";
                    break;
                }
                default: return;
            }
            out.push_back(e);
            return;
        }
        default:
            return;
    }
}

void Window::Impl::OpenPad(int deviceIndex, std::vector<PlatformEvent>& out) {
    // Plain joysticks without a controller mapping are left out, since the "pad ..." names need
    // SDL's standard layout.
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::Warning(std::string("window: a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening an open controller again returns the same handle with a raised reference count.
    // Closing it here drops only that extra reference; the stored handle stays valid.
    if (pads.count(id) != 0) {
        SDL_GameControllerClose(pad);  // already open (added at start and reported again)
        return;
    }
    pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("window: game controller connected: ") + (name ? name : "unnamed"));
    PadCount(out);
}

// Ids never opened, such as those of plain joysticks, are ignored and send no event.
void Window::Impl::ClosePad(SDL_JoystickID id, std::vector<PlatformEvent>& out) {
    auto it = pads.find(id);
    if (it == pads.end()) {
        return;
    }
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    triggers.erase(id);
    Log::Info("window: game controller disconnected");
    PadCount(out);
}

// Called after the map has changed, so the count already includes the controller just added or
// removed.
void Window::Impl::PadCount(std::vector<PlatformEvent>& out) const {
    PlatformEvent e;
    e.type = PlatformEvent::Type::GamepadsChanged;
    e.gamepads = static_cast<int>(pads.size());
    out.push_back(e);
}

// Constructor and destructor stand here because unique_ptr needs the complete Impl to delete it.
Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() {
    Close();
}

WindowResult Window::Open(const WindowOptions& options) {
    // Opening again starts from a closed state, so handles are not leaked and subsystem starts and
    // quits stay in balance.
    Close();
    Impl& d = *impl_;
    // The phone's back key must reach the game (as "escape") instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Keeps SDL from making finger events out of the mouse, which would deliver each click twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With no display server named, only the console's own display (kmsdrm) can show anything;
    // trying the others would only print their libraries' complaints.
    const bool noServer = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // The hint holds only for the init call below and is reset before the result is looked at, so
    // it does not outlast a failure either. A driver named in the environment is left to SDL.
    if (noServer && !driverAsked) SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
    const int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (noServer && !driverAsked) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (initialised != 0) {
        Log::Error(std::string("window: no display available (") +
                   (noServer && !driverAsked ? "DISPLAY and WAYLAND_DISPLAY unset; " : "") + "SDL video: " +
                   SDL_GetError() + "); run with a display, or under xvfb-run");
        return WindowResult::NoDisplay;
    }
    // Without a display server SDL falls back to drivers that show nothing; a game running there
    // would play unseen until killed. They count as a display only when asked for by name.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && IsInvisibleDriver(driver) && !AskedFor(driver)) {
        Log::Error(std::string("window: no display available (") +
                   (noServer ? "DISPLAY and WAYLAND_DISPLAY unset; " : "") + "SDL found only its " + driver +
                   " video driver, which shows nothing); run with a display, or under xvfb-run");
        // videoStarted is not set yet, so Close would skip this; the subsystems are quit by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return WindowResult::NoDisplay;
    }
    d.videoStarted = true;
    // Game controllers are optional: without the subsystem the game plays on touch and keys.
    d.padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!d.padsStarted) {
        Log::Warning(std::string("window: no game controller support: ") + SDL_GetError());
    }

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.highDpi) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    // GlApi::Core and GlApi::Es leave one attempt each; any other value tries desktop core first,
    // then ES.
    std::vector<ContextAttempt> attempts;
    if (options.api != GlApi::Es) {
        attempts.push_back({false, "OpenGL 3.3 core"});
    }
    if (options.api != GlApi::Core) {
        attempts.push_back({true, "OpenGL ES 3.0"});
    }
    std::string errors;
    for (const ContextAttempt& attempt : attempts) {
        // Attributes are global to SDL and must be set before the window is created; the reset
        // keeps one attempt's values out of the next.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            attempt.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // The window's pixel format is fixed at creation, so each attempt gets a new window.
        d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
        if (d.window == nullptr) {
            // Reasons add up over the attempts, so the final error names each one that failed.
            errors += std::string(errors.empty() ? "" : "; ") + attempt.name + ": " + SDL_GetError();
            continue;
        }
        d.context = SDL_GL_CreateContext(d.window);
        if (d.context != nullptr) {
            d.es = attempt.es;
            break;
        }
        errors += std::string(errors.empty() ? "" : "; ") + attempt.name + ": " + SDL_GetError();
        SDL_DestroyWindow(d.window);
        // Cleared so that after a failed last attempt IsOpen is false and Close does not destroy
        // the window a second time.
        d.window = nullptr;
    }
    if (d.context == nullptr) {
        Log::Error("window: no OpenGL 3.3 core or OpenGL ES 3.0 context (" + errors +
                   "); with Mesa, MESA_GL_VERSION_OVERRIDE=3.3 may help");
        Close();
        return WindowResult::NoGlContext;
    }
    // The swap interval and glGetString both work on the current context, so this comes before
    // SetVsync and GlDescription.
    SDL_GL_MakeCurrent(d.window, d.context);
    // The result is ignored: a driver that refuses vsync does not make Open fail.
    SetVsync(options.vsync);
    Log::Info("window: " + GlDescription() + ", drawable " + std::to_string(DrawableSize().x) + " x " +
              std::to_string(DrawableSize().y));
    return WindowResult::Ok;
}

// Each step is guarded and resets its own state, so Close can run twice, or after an Open that
// failed half way. The context goes before its window, and controllers are closed before their
// subsystem quits.
void Window::Close() {
    Impl& d = *impl_;
    if (d.context != nullptr) {
        SDL_GL_DeleteContext(d.context);
        d.context = nullptr;
    }
    if (d.window != nullptr) {
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
    }
    for (const auto& [id, pad] : d.pads) {
        SDL_GameControllerClose(pad);
    }
    d.pads.clear();
    d.triggers.clear();
    if (d.padsStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        d.padsStarted = false;
    }
    if (d.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        d.videoStarted = false;
    }
    // Ids start from 1 again after reopening. A finger still held from before then has no entry,
    // and its events are dropped until it touches anew.
    d.fingers.clear();
    d.es = false;
}

bool Window::IsOpen() const {
    return impl_->window != nullptr;
}

bool Window::IsGles() const {
    return impl_->es;
}

// Version and renderer joined by " / ", with "?" for a string the driver does not give. Empty
// without a context, as glGetString needs one.
std::string Window::GlDescription() const {
    if (impl_->context == nullptr) {
        return {};
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Desktop version strings start with the number, ES ones with "OpenGL ES".
    return std::string(impl_->es ? "" : "OpenGL ") + (version ? version : "?") + " / " + (renderer ? renderer : "?");
}

// In pixels, where WindowSize is in window units; with high DPI the two differ. Both are 0 x 0
// without a window.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size(0);
    if (impl_->window != nullptr) {
        SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    }
    return size;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size(0);
    if (impl_->window != nullptr) {
        SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    }
    return size;
}

// Takes window units, not pixels. The resulting Resized event comes through PollEvents.
void Window::SetSize(int width, int height) {
    if (impl_->window != nullptr) {
        SDL_SetWindowSize(impl_->window, width, height);
    }
}

void Window::SetFullscreen(bool fullscreen) {
    if (impl_->window == nullptr) {
        return;
    }
    // The desktop variant keeps the display's current mode and covers the screen; 0 returns to a
    // normal window.
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("window: cannot switch full screen (") + SDL_GetError() + ")");
    }
}

bool Window::IsFullscreen() const {
    return impl_->window != nullptr && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Returns whether the driver accepted the setting; false without a context.
bool Window::SetVsync(bool vsync) {
    if (impl_->context == nullptr) {
        return false;
    }
    if (!vsync) {
        return SDL_GL_SetSwapInterval(0) == 0;
    }
    // Adaptive sync first; plain vsync where the driver lacks it.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void Window::SetTitle(const std::string& title) {
    if (impl_->window != nullptr) {
        SDL_SetWindowTitle(impl_->window, title.c_str());
    }
}

// Needed for a window opened with options.hidden.
void Window::Show() {
    if (impl_->window != nullptr) {
        SDL_ShowWindow(impl_->window);
    }
}

void Window::SetMouseCaptured(bool captured) {
    if (impl_->window != nullptr) {
        // In SDL's relative mode the cursor is hidden and stays put while motion keeps arriving,
        // so PointerMove's delta is the value to read and not its position.
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    }
}

std::string Window::VideoDriver() const {
    const char* driver = impl_->videoStarted ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "none";
}

void Window::SwapBuffers() {
    if (impl_->window != nullptr) {
        SDL_GL_SwapWindow(impl_->window);
    }
}

// Appends to `out` without clearing it, so a caller that reuses the vector has to empty it between
// calls. Events keep the order of SDL's queue.
void Window::PollEvents(std::vector<PlatformEvent>& out) {
    if (impl_->window == nullptr) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        impl_->Translate(event, out);
    }
}

}  // namespace engine
