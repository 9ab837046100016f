/*
 * Plays a scene through the engine at a fixed time step and turns the outcome into an exit code.
 * RunSim checks its options, builds the runtime, writes the preset values to the store and loads a
 * scene, then steps the engine until the frame budget, the awaited log text, a quit request or a
 * failed script ends the loop. A log sink ties the engine's output back to that loop: it feeds
 * both the stop text and the input script. The requested saved values are printed after the loop,
 * so they show what the run left in the store.
 */
#include "apps/sim/SimRunner.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/InputScriptRunner.h"
#include "engine/runtime/LaunchChecks.h"
#include "engine/runtime/RandomInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Localization.h"
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsModule.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <memory>

namespace hushhouse {

namespace {

// Resident memory of this process in kB (VmRSS), 0 where /proc does not say.
long long ResidentKilobytes() {
    // Where there is no Linux-style /proc the open fails, and the memory report then shows 0 kB
    // instead of stopping the run.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

}  // namespace

// Decides whether a --set value is stored as a number or as text. "-12" gives -12, while "", "-",
// "+5" and "1.5" give false and leave *out untouched.
bool IsIntegerText(const std::string& value, int32_t* out) {
    if (value.empty()) return false;
    std::size_t start = value[0] == '-' ? 1 : 0;
    if (start == value.size()) return false;
    for (std::size_t i = start; i < value.size(); ++i)
        if (value[i] < '0' || value[i] > '9') return false;
    int32_t parsed = 0;
    // from_chars reports a value out of range instead of wrapping, so "2147483648" is refused here
    // although it is all digits. Leading zeros pass: "007" becomes 7.
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (ec != std::errc() || ptr != value.data() + value.size()) return false;
    if (out) *out = parsed;
    return true;
}

int RunSim(const SimOptions& options) {
    engine::Log::SetConsoleStream(true);
    // main checks these; a caller building options itself gets the same bounds.
    for (const std::string& problem : {options.seconds ? engine::launch::CheckSeconds("--seconds", *options.seconds) : "",
                                       options.frames ? engine::launch::CheckFrames("--frames", *options.frames) : ""}) {
        if (!problem.empty()) {
            engine::Log::Error(problem);
            return kSimUsage;
        }
    }

    // Parsed before the runtime is built, so a bad script ends the run early.
    engine::InputScriptParseResult script;
    if (!options.inputFile.empty()) {
        script = engine::InputScript::ParseFile(options.inputFile);
        if (!script.ok) {
            engine::Log::Error(script.error);
            return kSimUsage;
        }
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.contentRoot = options.contentRoot;
    runtimeOptions.dataDirOption = options.dataDir;
    runtimeOptions.seed = options.seed;
    runtimeOptions.registerGameTypes = game::RegisterGameTypes;
    // An unknown word gives an empty result, which catches callers that build the options without
    // the command line's own check.
    const auto answer = engine::PublisherServices::ParseRewardedAnswer(options.ads);
    if (!answer) {
        engine::Log::Error("--ads takes success, fail or nofill, got '" + options.ads + "'");
        return kSimUsage;
    }
    engine::Runtime runtime(std::move(runtimeOptions));
    runtime.publisher().SetRewardedAnswer(*answer);
    // Both facades need the store before the level and language presets below go through them.
    game::PreferenceManager::Bind(&runtime.store());
    game::GameSettings::Bind(&runtime.store());
    // The store goes with the runtime; the facades must not outlive it bound.
    struct Unbind {
        // Locals are destroyed in reverse order, so this runs while the runtime still exists, on
        // the early returns too.
        ~Unbind() {
            game::PreferenceManager::Bind(nullptr);
            game::GameSettings::Bind(nullptr);
        }
    } unbindAtExit;

    for (const auto& [key, value] : options.sets) {
        int32_t number = 0;
        if (IsIntegerText(value, &number)) {
            runtime.store().SetInt(key, number);
        } else {
            runtime.store().SetString(key, value);
        }
    }
    // Written after the --set values, so it wins over one for the same key. A single id such as
    // "14" stays text here, where --set would store it as an integer.
    if (options.tools) runtime.store().SetString(game::PreferenceManager::myInventoryValues, *options.tools);
    // Used again when random input restarts the scene, so the replay begins at the requested level
    // and not at one the game moved on to. Without a level the episode is ignored.
    auto presetLevel = [&options] {
        if (!options.level) return;
        game::Constant::CurrEP = options.episode;
        game::Constant::CurrLevel = *options.level;
        game::PreferenceManager::setCurrentLevel(*options.level);
    };
    presetLevel();
    if (!options.language.empty()) {
        // Checked against the loaded tables first, so a mistyped language ends the run before it
        // is set.
        const auto* localization = runtime.engine().GetModule<engine::Localization>();
        if (!localization || !localization->FindLanguage(options.language)) {
            engine::Log::Error("--language: no language table '" + options.language + "' in content/lang");
            return kSimUsage;
        }
        game::GameSettings::SetLanguage(options.language);
    }
    runtime.engine().AddModule(std::make_unique<game::SettingsModule>());
    runtime.store().Save();

    // Watch the log for --until and for "on" actions.
    bool untilSeen = false;
    std::vector<std::string> recentLines;
    // The sink holds references to locals of this function, so each return below must come after
    // RemoveSink. It is added before loading: if the --until text appears while the scene loads,
    // the loop runs no frame.
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        if (!options.until.empty() && line.text.find(options.until) != std::string::npos) untilSeen = true;
        recentLines.push_back(line.text);
    });

    bool loaded = false;
    if (!options.sceneFile.empty()) {
        loaded = runtime.LoadSceneFile(options.sceneFile);
    } else {
        std::string scene = options.scene;
        if (scene.empty()) {
            const auto list = runtime.SceneList();
            if (list.empty()) {
                engine::Log::Error("no --scene given and content/scenes/build.json lists no scene");
                engine::Log::RemoveSink(sink);
                return kSimLoadFailed;
            }
            scene = list.front();
        }
        loaded = runtime.LoadScene(scene);
    }
    if (!loaded) {
        engine::Log::RemoveSink(sink);
        return kSimLoadFailed;
    }

    constexpr float kFrame = 1.0f / 60.0f;
    long long maxFrames;
    if (options.frames) {
        maxFrames = *options.frames;
    } else {
        // An explicit time wins; otherwise a plain run lasts 10 s and a run waiting for text gets
        // up to 600 s.
        const double seconds = options.seconds ? *options.seconds : (options.until.empty() ? 10.0 : 600.0);
        // Adding 0.5 before the cast rounds to the nearest frame: 2.51 s is 150.6 frames and
        // becomes 151.
        maxFrames = static_cast<long long>(seconds * 60.0 + 0.5);
    }

    engine::Engine& engine = runtime.engine();
    engine::InputScriptRunner inputRunner(engine, std::move(script.actions));
    std::optional<engine::RandomInput> randomInput;
    if (options.randomInput) randomInput.emplace(engine, *options.randomInput);
    if (options.reportMemory) engine::Log::Info("sim: memory " + std::to_string(ResidentKilobytes()) + " kB after loading");
    // A random player who leaves the starting scene (home, the menu) picks it again after a few
    // seconds elsewhere, as from the menu's level button, so a soak keeps playing its level.
    constexpr long long kFramesAway = 180;
    // A copy, because the engine's current scene changes during the loop.
    const std::string startScene = engine.scene().name();
    long long away = 0;
    long long frame = 0;
    for (; frame < maxFrames && !untilSeen && !engine.QuitRequested(); ++frame) {
        std::vector<std::string> lines;
        // Takes the lines logged since the last swap and leaves an empty list for the coming
        // frame, so a script action waiting for a log line sees it one frame later.
        lines.swap(recentLines);
        inputRunner.BeforeFrame(engine.time().UnscaledNow(), kFrame, lines);
        if (inputRunner.Failed()) break;
        if (randomInput) randomInput->BeforeFrame(kFrame);
        engine.Frame(kFrame);
        if (!randomInput) continue;
        // Counts consecutive frames elsewhere; one frame back in the starting scene resets it. The
        // 180th in a row, after 3 s of game time, starts the scene again.
        away = engine.scene().name() == startScene ? 0 : away + 1;
        if (away < kFramesAway) continue;
        away = 0;
        engine::Log::Info("sim: random input left " + startScene + " for " + engine.scene().name() + "; starting it again");
        presetLevel();
        const bool back = options.sceneFile.empty() ? runtime.LoadScene(startScene) : runtime.LoadSceneFile(options.sceneFile);
        if (!back) break;
    }
    if (options.reportMemory)
        engine::Log::Info("sim: memory " + std::to_string(ResidentKilobytes()) + " kB after " + std::to_string(frame) +
                          " frames");
    engine::Log::RemoveSink(sink);

    for (const auto& key : options.gets) {
        // A missing key prints as "KEY=" with nothing after it, which keeps it apart from a stored
        // 0, printed as "KEY=0".
        if (!runtime.store().HasKey(key)) {
            std::cout << key << "=" << std::endl;
            continue;
        }
        if (runtime.store().KindOf(key) == engine::StoreValueKind::Text) {
            std::cout << key << "=" << runtime.store().GetString(key) << std::endl;
        } else {
            std::cout << key << "=" << runtime.store().GetInt(key, 0) << std::endl;
        }
    }
    // A failed script is reported ahead of a missing --until text, since the script ended the run
    // early.
    if (inputRunner.Failed()) return kSimUsage;
    if (!options.until.empty() && !untilSeen) {
        std::cerr << "hushhouse-sim: '" << options.until << "' did not appear in time" << std::endl;
        return kSimUntilNotFound;
    }
    return kSimOk;
}

}  // namespace hushhouse
