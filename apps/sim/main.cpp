/*
 * Turns the command line into SimOptions, then either validates the content folder or hands the
 * options to RunSim. The CLI11 parser handles syntax, fixed word lists and small ranges. A second
 * pass checks what the parser cannot, collecting problems in a list so that one start reports them
 * together. Checking or running begins only when that list is empty.
 */
#include "apps/sim/SimRunner.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/ContentCheck.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/LaunchChecks.h"
#include "engine/runtime/Runtime.h"
#include "game/GameTypes.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"hushhouse-sim: runs a Hush House scene headless at a fixed 1/60 s per frame"};
    hushhouse::SimOptions options;
    // Kept as raw KEY=VALUE text while parsing and split into options.sets afterwards.
    std::vector<std::string> sets;
    std::string checkDir;
    bool check = false;

    // The returned option pointers are kept where a later step must tell an option given with an
    // empty value from one left out; the value alone cannot show that.
    auto* scene = app.add_option("--scene", options.scene, "scene by name (default: the first scene of the build list)");
    auto* sceneFile = app.add_option("--scene-file", options.sceneFile, "scene by path");
    auto* seconds = app.add_option("--seconds", options.seconds, "run for S game-loop seconds (frames x 1/60 s)");
    auto* frames = app.add_option("--frames", options.frames, "run for N frames");
    // Both set the length of the run, so giving the two together is a parse error.
    seconds->excludes(frames);
    app.add_option("--until", options.until, "stop when a log line contains TEXT (exit 3 if it never does)");
    app.add_option("--seed", options.seed, "seed of the random generator");
    auto* dataDir = app.add_option("--data-dir", options.dataDir, "folder of the saved data");
    app.add_option("--set", sets, "preset a saved value KEY=VALUE before loading (digits store an integer)");
    app.add_option("--get", options.gets, "print the saved value of KEY after the run");
    auto* tools = app.add_option("--tools", options.tools,
                                 "preset the saved tool list: tool ids joined by commas, in collection order (e.g. 0,14)");
    auto* input = app.add_option("--input", options.inputFile, "input script");
    app.add_option("--content", options.contentRoot, "content folder (default: $HH_CONTENT_DIR or the source tree's)");
    app.add_option("--language", options.language, "the game's language (zh, en), as the settings panel sets it");
    app.add_option("--ads", options.ads, "how rewarded videos answer: success, fail or nofill (default success)")
        ->check(CLI::IsMember({"success", "fail", "nofill"}));
    auto* level = app.add_option("--level", options.level, "start as the menu's level button for level N does")
                      ->check(CLI::Range(1, 16));
    // RunSim reads the episode only along with a level, so --episode alone is refused instead of
    // being silently ignored.
    app.add_option("--episode", options.episode, "episode of --level (default 1)")->needs(level)->check(CLI::Range(1, 3));
    app.add_flag("--check", check, "validate every file under the content folder and exit");
    app.add_option("--random-input", options.randomInput, "seeded random touches and keys every frame (soak runs)");
    app.add_flag("--report-memory", options.reportMemory, "log the resident memory after loading and at the end");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for --help. The parser's other codes
        // become kSimUsage, so they cannot be mistaken for the runner's own exit codes.
        const int code = app.exit(e);
        return code == 0 ? 0 : hushhouse::kSimUsage;
    }
    // Values the parser accepts but a run cannot use: one line each, exit 2.
    std::vector<std::string> problems;
    // The launch checks answer with an empty string when there is nothing to report.
    auto require = [&problems](std::string problem) {
        if (!problem.empty()) problems.push_back(std::move(problem));
    };
    namespace launch = engine::launch;
    if (options.seconds) require(launch::CheckSeconds("--seconds", *options.seconds));
    if (options.frames) require(launch::CheckFrames("--frames", *options.frames));
    // Tested by count, so an explicit empty --data-dir "" is checked too, while leaving it out is
    // not a problem.
    if (dataDir->count() > 0) require(launch::CheckDataDir(options.dataDir));
    if (scene->count() > 0) require(launch::CheckSceneName(options.scene));
    if (sceneFile->count() > 0) require(launch::CheckInputFile("--scene-file", options.sceneFile, engine::JsonFile::kMaxBytes));
    if (input->count() > 0) require(launch::CheckInputFile("--input", options.inputFile, engine::InputScript::kMaxFileBytes));
    // Runs even without --content, because the default folder is needed as well.
    require(launch::CheckContentFolder(options.contentRoot));
    for (const auto& s : sets) {
        // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", "a=" gives an empty
        // value, and "=x" is refused.
        const auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            problems.push_back("--set takes KEY=VALUE with a key before the '=', got '" + s + "'");
            continue;
        }
        options.sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    if (tools->count() > 0) {
        const std::string& list = *options.tools;
        // "0,14" passes; an empty list, ",1", "1," and "1,,2" do not. The loop below also refuses
        // spaces, so "0, 14" fails.
        bool ok = !list.empty() && list.front() != ',' && list.back() != ',' && list.find(",,") == std::string::npos;
        for (const char c : list) ok = ok && ((c >= '0' && c <= '9') || c == ',');
        if (!ok) problems.push_back("--tools takes tool ids joined by commas (e.g. 0,14), got '" + list + "'");
    }
    if (!problems.empty()) {
        for (const auto& problem : problems) std::cerr << "hushhouse-sim: " << problem << std::endl;
        return hushhouse::kSimUsage;
    }

    if (check) {
        // No Runtime is built on this path, so the engine and game types are registered here
        // before the check runs.
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        const std::string root = options.contentRoot.empty() ? engine::Runtime::DefaultContentRoot() : options.contentRoot;
        // The result of the check becomes the exit code of the program.
        return engine::ContentCheck::Report(root);
    }
    return hushhouse::RunSim(options);
}
