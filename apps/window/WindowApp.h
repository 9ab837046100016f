#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hushhouse {

struct WindowAppOptions {
    std::string scene;           // by name; empty: the first scene of the build list
    int width = 1280;            // window size in screen points
    int height = 720;
    bool fullscreen = false;
    std::string dataDir;         // empty: the XDG data folder
    std::optional<uint64_t> seed;
    std::string contentRoot;     // empty: $HH_CONTENT_DIR or the source tree's content folder
    // The mouse is captured for looking during play (never while paused or under a popup).
    bool captureMouse = true;
    // With a path: run `frames` frames, write frame `frames` as a PNG and exit.
    std::string screenshot;
    long long frames = 1;
    // Above 0: run that many frames as fast as possible after a short warm-up and print the rate.
    long long benchFrames = 0;
    // Above 0 (bench runs): the game steps this many seconds every frame instead of the real
    // frame time, so that runs at any speed draw the same frames.
    float benchStep = 0.0f;
    // The share of the window's size the 3D scene is drawn at (the HUD always at full size):
    // 0 follows the frame time (full size while frames keep within 1/30 s, down to half size when
    // they do not), 0.5..1 a fixed share. Screenshots draw at full size unless given one.
    float renderScale = 0.0f;
    // As the menu's level button before the scene loads: CurrEP := episode, CurrLevel := level,
    // and the level stored as the episode's current level.
    std::optional<int> level;
    int episode = 1;

    // An input script (the runner's format) played into the game alongside any real input.
    std::string inputFile;

    // The rewarded-video stand-in: its answer and how long its "advert" shows (real seconds).
    std::string ads = "success";
    // A language code of content/lang ("zh", "en"): chosen as in the settings panel (stored).
    std::string language;
    float advertSeconds = 5.0f;
};

// Exit codes of the window app.
enum WindowExit : int {
    kWindowOk = 0,
    kWindowFailed = 1,     // the scene did not load, or the screenshot could not be written
    kWindowNoStart = 2,    // bad arguments or input script, no display, no GL context, or the renderer did
                           // not start; also an input script that failed while running
};

// Opens the game window and runs the scene until the window closes or the game quits.
// Interactive runs use real frame time and never run faster than the target frame rate; while
// the window is out of focus the game is paused (saved data commits, sound holds) and no frames
// run. Screenshot runs step a fixed 1/60 s per frame as fast as they can, so the picture of a
// given frame is repeatable; bench runs use real frame time (or benchStep) without a cap.
[[nodiscard]] int RunWindowApp(const WindowAppOptions& options);

}  // namespace hushhouse
