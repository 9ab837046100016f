/*
 * Drives the simulator end to end as a child process and checks its printed lines, saved values
 * and exit codes. The tests expect 0 for success, 1 for bad or missing content, 2 for a bad input
 * script and 3 when --until runs out of time. Each test that needs files makes its own temporary
 * folder, so the tests can run in any order.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kSim = HH_SIM_BIN;

// Drops lines that start with "warning: " so exact comparisons see just the scene's own output.
// rfind with position 0 can match only at the start, so a line with that text further in is kept.
std::vector<std::string> GameLines(const testing_support::ProcessResult& r) {
    std::vector<std::string> lines;
    for (const auto& l : r.Lines())
        if (l.rfind("warning: ", 0) != 0) lines.push_back(l);
    return lines;
}

TEST(SimRunner, DemoScenePrintsItsLinesInOrder) {
    TempDir data("demo");
    const auto r = RunProcess(kSim, {"--scene", "Demo", "--seconds", "3", "--data-dir", data.path()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(GameLines(r), (std::vector<std::string>{
                                "demo: the house is quiet", "lamp: on", "kitchen lamp: on", "resident: footsteps",
                                "resident: stops", "lamp: flicker", "lamp: flicker", "resident: listens",
                                "demo: a door creaks"}));
}

TEST(SimRunner, UntilStopsAtTheLineOrExitsThreeWhenTimeRunsOut) {
    TempDir data("until");
    auto found = RunProcess(kSim, {"--scene", "Demo", "--until", "resident: stops", "--data-dir", data.path()});
    EXPECT_EQ(found.exitCode, 0) << found.output;
    // Being the last line shows that the run stopped there: the full demo prints "lamp: flicker"
    // and more after it.
    EXPECT_EQ(GameLines(found).back(), "resident: stops");
    // The three-second demo does print a door creaking, but one second ends before that line, so
    // this tests the time limit and not a text that never appears.
    auto missed = RunProcess(kSim, {"--scene", "Demo", "--until", "door creaks", "--seconds", "1", "--data-dir", data.path()});
    EXPECT_EQ(missed.exitCode, 3) << missed.output;
}

TEST(SimRunner, SavedValuesAreSetBeforeLoadingAndSurviveANewProcess) {
    TempDir data("store");
    // "-3x" begins like a number but must come back whole, which shows that values are not cut
    // down to their numeric part.
    auto first = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--set", "Level1=8",
                                   "--set", "=saved tools", "--set", "Name=-3x"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Uses the same data folder but no --set, so the values can only come from what the first
    // process saved. A key that was never set prints as "Missing=" and is not an error.
    auto second = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--get", "Level1",
                                    "--get", "", "--get", "Name", "--get", "Missing"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto lines = second.Lines();
    for (const char* expected : {"Level1=8", "=saved tools", "Name=-3x", "Missing="})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << second.output;
}

TEST(SimRunner, BadInputScriptAndBadSceneFailWithOneClearLine) {
    TempDir dir("bad");
    // The first line is valid and the second is not, so the expected "in.txt:2" proves that line
    // numbers count from 1 and point at the failing line.
    const std::string script = dir.File("in.txt", "0.5 stick 0 1\n1 jump\n");
    auto bad = RunProcess(kSim, {"--scene", "Demo", "--input", script, "--data-dir", dir.path()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("in.txt:2: unknown action 'jump'"), std::string::npos) << bad.output;

    const std::string scene = dir.File("Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    auto broken = RunProcess(kSim, {"--scene-file", scene, "--data-dir", dir.path()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("/A: unknown component type 'Nope'"), std::string::npos) << broken.output;

    auto missing = RunProcess(kSim, {"--scene", "NoSuchScene", "--data-dir", dir.path()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("NoSuchScene.json: cannot open file"), std::string::npos) << missing.output;
}

TEST(SimRunner, ContentCheckPassesOnTheShippedContentAndFlagsABrokenFolder) {
    auto ok = RunProcess(kSim, {"--check"});
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    TempDir content("content");
    // Each of these three files holds one different fault: a repeated id, text where a number
    // belongs, and malformed JSON. The repeat is reported against /B, the second object to use the
    // id.
    content.File("scenes/X.json", R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})");
    content.File("prefabs/p.json", R"({"object": {"name": "P", "components": [{"type": "ScriptedLogger", "delay": "soon"}]}})");
    content.File("other/notes.json", "{ nope");
    auto bad = RunProcess(kSim, {"--check", "--content", content.path()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("scenes/X.json: /B: duplicate id 'a'"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("prefabs/p.json: /P: component ScriptedLogger field 'delay': expected a number"), std::string::npos)
        << bad.output;
    EXPECT_NE(bad.output.find("other/notes.json"), std::string::npos) << bad.output;
    // One bad file must not end the check early: the total is reached only if all three are
    // examined.
    EXPECT_NE(bad.output.find("3 problem(s)"), std::string::npos) << bad.output;
}

}  // namespace
