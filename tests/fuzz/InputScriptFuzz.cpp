// Fuzz target: an input script, parsed as the runner and the window parse one, then played for a
// second and a half into a small scene with a movement stick, a look pad, a camera and a button.
// The parser must refuse what it cannot play (every number it passes is finite and fits a
// float); the runner must play what it passes without a crash or a sanitizer report.
// Seeds: the shipped scripts (scripts/screenshots) and the documented examples.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/InputScriptRunner.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace {

namespace fs = std::filesystem;

engine::Runtime* gRuntime = nullptr;

nlohmann::json Rect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}},
            {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

const nlohmann::json& Playground() {
    static const nlohmann::json scene = {
        {"objects",
         {{{"name", "Player"},
           {"tag", "Player"},
           {"children", {{{"name", "Eye"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}},
          {{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children",
            {{{"name", "Stick"}, {"components", {Rect(100, 100, 200, 200), {{"type", "Image"}}, {{"type", "Joystick"}}}}},
             {{"name", "Pad"}, {"components", {Rect(700, 100, 500, 500), {{"type", "Image"}}, {{"type", "TouchPad"}}}}},
             {{"name", "Button"}, {"components", {Rect(1100, 600, 100, 60), {{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}};
    return scene;
}

void Setup() {
    engine::Log::SetConsoleEnabled(false);
    static const fs::path data = fs::temp_directory_path() / ("hh-fuzz-input-" + std::to_string(::getpid()));
    engine::RuntimeOptions options;
    options.dataDirOption = data.string();
    options.seed = 1;
    // Never destroyed: a static would be torn down after the engine's own statics it still uses.
    gRuntime = new engine::Runtime(std::move(options));
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(data, ec);
    });
}

bool FitsFloat(float v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!gRuntime) Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::InputScriptParseResult script = engine::InputScript::Parse(text, "fuzz.txt");
    if (!script.ok) return 0;
    for (const auto& action : script.actions) {
        if (action.time && !(std::isfinite(*action.time) && *action.time >= 0.0)) std::abort();
        for (float v : action.numbers)
            if (!FitsFloat(v)) std::abort();
    }
    engine::Engine& engine = gRuntime->engine();
    engine.scene().UnloadAllButSurvivors();
    if (!gRuntime->loader().LoadJson("playground.json", Playground(), engine.scene()).ok) std::abort();
    engine::InputScriptRunner runner(engine, std::move(script.actions));
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&lines](const engine::LogLine& line) { lines.push_back(line.text); });
    for (int frame = 0; frame < 90 && !runner.Failed(); ++frame) {
        std::vector<std::string> fresh;
        fresh.swap(lines);
        runner.BeforeFrame(engine.time().UnscaledNow(), 1.0f / 60.0f, fresh);
        engine.Frame(1.0f / 60.0f);
    }
    engine::Log::RemoveSink(sink);
    return 0;
}
