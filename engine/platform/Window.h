#pragma once

#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class GlApi {
    Auto,  // OpenGL 3.3 core, else OpenGL ES 3.0
    Core,  // OpenGL 3.3 core only
    Es,    // OpenGL ES 3.0 only
};

struct WindowOptions {
    std::string title = "Hush House";
    int width = 1280;             // window size in screen points
    int height = 720;
    bool fullscreen = false;      // borderless full screen at the desktop resolution
    bool hidden = false;
    bool resizable = true;
    bool highDpi = true;          // draw at the display's full pixel density
    bool vsync = true;
    GlApi api = GlApi::Auto;
};

enum class WindowResult {
    Ok,
    NoDisplay,    // no video device (no DISPLAY, no driver)
    NoGlContext,  // a window, but no OpenGL 3.3 core / OpenGL ES 3.0 context
};

// The game window on SDL2 with its GL context, and the event pump. One window per process.
// A failed Open logs one error line saying what is missing; apps exit with code 2 then.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] WindowResult Open(const WindowOptions& options);
    void Close();
    [[nodiscard]] bool IsOpen() const;
    // True when the context is OpenGL ES (pass it to RendererOptions::gles).
    [[nodiscard]] bool IsGles() const;
    // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe ..." once open.
    [[nodiscard]] std::string GlDescription() const;
    // SDL's video driver ("x11", "wayland") once open.
    [[nodiscard]] std::string VideoDriver() const;

    [[nodiscard]] glm::ivec2 DrawableSize() const;
    [[nodiscard]] glm::ivec2 WindowSize() const;
    void SetSize(int width, int height);
    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool IsFullscreen() const;
    // Returns false when the driver refuses the swap interval.
    bool SetVsync(bool vsync);
    void SetTitle(const std::string& title);
    void Show();
    // Captured: the cursor hides and mouse motion arrives as PointerMove deltas without limit.
    void SetMouseCaptured(bool captured);

    void SwapBuffers();
    // Appends every event since the last call, in order.
    void PollEvents(std::vector<PlatformEvent>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
