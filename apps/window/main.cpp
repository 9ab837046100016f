// hushhouse: the game window.

#include "apps/window/WindowApp.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/LaunchChecks.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// "1280x720" into width and height; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The trailing character is there to catch extra text: "1280x720" converts three items and
    // passes, "1280x720p" converts four and is refused, and "1280" converts only one.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        return false;
    }
    // The outputs are written only after the checks, so a refused text leaves the caller's values
    // as they were.
    width = w;
    height = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hushhouse: Hush House, a first-person stealth game"};
    // The parser writes straight into these members, so an option that is not given keeps the
    // default from the struct.
    hushhouse::WindowAppOptions options;
    std::string size = "1280x720";
    bool windowed = false;
    // Zero means that --frames was not given. The option itself accepts only positive numbers, so
    // the two cases cannot be confused.
    long long frames = 0;

    app.set_version_flag("--version", std::string("hushhouse ") + HH_VERSION);
    auto* scene = app.add_option("--scene", options.scene, "scene by name (default: the first scene of the build list)");
    auto* screenshot = app.add_option("--screenshot", options.screenshot, "write frame N (--frames) as a PNG and exit");
    auto* framesOption = app.add_option("--frames", frames, "with --screenshot: how many frames to run (default 1)")
                             ->check(CLI::PositiveNumber);
    // Giving --frames without --screenshot is a parse error, so the count is not silently ignored.
    framesOption->needs(screenshot);
    auto* windowedFlag = app.add_flag("--windowed", windowed, "open a window (the default)");
    auto* fullscreenFlag = app.add_flag("--fullscreen", options.fullscreen, "borderless full screen at the desktop size");
    windowedFlag->excludes(fullscreenFlag);
    app.add_option("--size", size, "window size WxH in screen points (default 1280x720)");
    auto* dataDir = app.add_option("--data-dir", options.dataDir, "folder of the saved data (default $XDG_DATA_HOME/hushhouse)");
    app.add_option("--seed", options.seed, "seed of the random generator");
    app.add_option("--content", options.contentRoot, "content folder (default: $HH_CONTENT_DIR or the source tree's)");
    bool freeMouse = false;
    app.add_flag("--capture-mouse", options.captureMouse, "look with the mouse, captured during play (the default)");
    app.add_flag("--free-mouse", freeMouse, "never capture the mouse; look by dragging on the screen");
    // The target is an optional, so leaving the option out differs from every level number and
    // keeps the stored progress untouched.
    auto* level = app.add_option("--level", options.level, "start as the menu's level button for level N does")
                      ->check(CLI::Range(1, 16));
    app.add_option("--ads", options.ads, "rewarded-video answer: success, fail or nofill (default success)")
        ->check(CLI::IsMember({"success", "fail", "nofill"}));
    app.add_option("--advert-seconds", options.advertSeconds, "how long the stand-in advert shows (default 5)")
        ->check(CLI::Range(0.0f, 60.0f));
    app.add_option("--language", options.language, "show the game in this language (zh, en), as the settings panel does");
    app.add_option("--episode", options.episode, "episode of --level (default 1)")->needs(level)->check(CLI::Range(1, 3));
    auto* input = app.add_option("--input", options.inputFile, "play an input script (the runner's format) into the game");
    // Excluding --screenshot here means the command line cannot ask for two run modes at once.
    auto* bench = app.add_option("--bench-frames", options.benchFrames,
                                 "run N frames uncapped after a warm-up, print the frame rate, exit")
                      ->check(CLI::PositiveNumber)
                      ->excludes(screenshot);
    // The lower bound lies above 0, which leaves 0 free to mean the real frame time.
    app.add_option("--bench-step", options.benchStep,
                   "with --bench-frames: step the game S seconds every frame instead of the real frame time, so "
                   "every run draws the same frames")
        ->check(CLI::Range(0.001f, 0.25f))
        ->needs(bench);
    // Held as text because it takes either a word or a number; it is converted once parsing has
    // succeeded.
    std::string renderScale = "auto";
    app.add_option("--render-scale", renderScale,
                   "share of the window's size the 3D scene is drawn at: auto (full size while frames keep within "
                   "1/30 s, smaller when they do not; screenshots full size) or a number from 0.5 to 1");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports --help and --version by throwing. For those app.exit prints the text
        // and returns 0; its various error codes are all folded into the single exit code for a
        // run that did not start.
        const int code = app.exit(e);
        return code == 0 ? hushhouse::kWindowOk : hushhouse::kWindowNoStart;
    }
    if (renderScale != "auto") {
        char* end = nullptr;
        const float value = std::strtof(renderScale.c_str(), &end);
        // The number must use up the whole text: "0.75" passes, "0.75x" stops at the x, and an
        // empty text converts nothing. The range test is written as a negated condition so that
        // NaN, which fails every comparison, is refused too.
        if (end == renderScale.c_str() || *end != '\0' || !(value >= 0.5f && value <= 1.0f)) {
            std::fprintf(stderr, "hushhouse: --render-scale takes auto or a number from 0.5 to 1, got '%s'\n",
                         renderScale.c_str());
            return hushhouse::kWindowNoStart;
        }
        options.renderScale = value;
    }
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "hushhouse: --size takes WxH (for example 1280x720), got '%s'\n", size.c_str());
        return hushhouse::kWindowNoStart;
    }
    // Values the parser accepts but a run cannot use: one line each, exit 2.
    namespace launch = engine::launch;
    std::vector<std::string> problems;
    // An empty string stands for no problem. Most checks depend on the option having been given,
    // while the content folder is checked in every run. The finiteness tests are needed because
    // NaN is neither below nor above a bound and can pass a range check. Problems are collected
    // first, so the user sees them all in one go.
    for (std::string problem :
         {framesOption->count() > 0 ? launch::CheckFrames("--frames", frames) : std::string(),
          options.benchFrames > 0 ? launch::CheckFrames("--bench-frames", options.benchFrames) : std::string(),
          std::isfinite(options.advertSeconds) ? std::string() : std::string("--advert-seconds takes a number from 0 to 60"),
          std::isfinite(options.benchStep) ? std::string() : std::string("--bench-step takes a number from 0.001 to 0.25"),
          dataDir->count() > 0 ? launch::CheckDataDir(options.dataDir) : std::string(),
          scene->count() > 0 ? launch::CheckSceneName(options.scene) : std::string(),
          input->count() > 0 ? launch::CheckInputFile("--input", options.inputFile, engine::InputScript::kMaxFileBytes)
                             : std::string(),
          launch::CheckContentFolder(options.contentRoot)}) {
        // The loop variable is a copy, because elements of an initializer list are const; moving
        // from it is therefore fine.
        if (!problem.empty()) problems.push_back(std::move(problem));
    }
    if (!problems.empty()) {
        for (const auto& problem : problems) std::fprintf(stderr, "hushhouse: %s\n", problem.c_str());
        return hushhouse::kWindowNoStart;
    }
    // Applied after parsing, so --free-mouse wins over --capture-mouse in whichever order they
    // were given.
    if (freeMouse) {
        options.captureMouse = false;
    }
    if (frames > 0) {
        options.frames = frames;
    }
    return hushhouse::RunWindowApp(options);
}
