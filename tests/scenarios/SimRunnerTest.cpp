/*
 * Checks the simulator's command line as a caller sees it: the lines it prints, the values it
 * keeps between processes and its exit codes. In these tests 0 means a good run, 1 content that
 * fails to load or pass the check, 2 a flag or input script that cannot be used, and 3 an --until
 * text that did not come in time. Tests that play a scene pass their own temporary data folder, so
 * no saved values leak from one test to another.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kSim = HH_SIM_BIN;

// Drops only lines that begin with "warning: ", since rfind with position 0 tests the start of the
// line. Error lines stay in and so break an exact comparison.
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
    // Compares the whole list, so an extra, missing or swapped line fails, and the flicker has to
    // come exactly twice.
    EXPECT_EQ(GameLines(r), (std::vector<std::string>{
                                "demo: the house is quiet", "lamp: on", "kitchen lamp: on", "resident: footsteps",
                                "resident: stops", "lamp: flicker", "lamp: flicker", "resident: listens",
                                "demo: a door creaks"}));
}

TEST(SimRunner, UntilStopsAtTheLineOrExitsThreeWhenTimeRunsOut) {
    TempDir data("until");
    auto found = RunProcess(kSim, {"--scene", "Demo", "--until", "resident: stops", "--data-dir", data.path()});
    EXPECT_EQ(found.exitCode, 0) << found.output;
    // This is the fifth of the demo's nine lines. Four more would follow if the run went on after
    // the match.
    EXPECT_EQ(GameLines(found).back(), "resident: stops");
    // The creak is the demo's last line and comes within the 3 seconds of the test above, but not
    // within 1 second, so the time limit ends this run.
    auto missed = RunProcess(kSim, {"--scene", "Demo", "--until", "door creaks", "--seconds", "1", "--data-dir", data.path()});
    EXPECT_EQ(missed.exitCode, 3) << missed.output;
}

TEST(SimRunner, SavedValuesAreSetBeforeLoadingAndSurviveANewProcess) {
    TempDir data("store");
    // "-3x" starts like a number, so it comes back whole only if values are kept as text.
    auto first = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--set", "Level1=8",
                                   "--set", "Name=-3x"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A new process with no --set, so the values can only come from the data folder.
    auto second = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--get", "Level1",
                                    "--get", "", "--get", "Name", "--get", "Missing"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto lines = second.Lines();
    // Looks for whole lines, so "Level1=80" would not pass for "Level1=8". A key with no stored
    // value prints its name and a bare "=", and the run still exits 0.
    for (const char* expected : {"Level1=8", "=", "Name=-3x", "Missing="})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << second.output;
}

TEST(SimRunner, BadInputScriptAndBadSceneFailWithOneClearLine) {
    TempDir dir("bad");
    // The first line is valid and the second is not, so the message must point to in.txt:2.
    const std::string script = dir.File("in.txt", "0.5 stick 0 1\n1 jump\n");
    auto bad = RunProcess(kSim, {"--scene", "Demo", "--input", script, "--data-dir", dir.path()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("in.txt:2: unknown action 'jump'"), std::string::npos) << bad.output;

    // The JSON itself is well formed; only the component type is unknown. The message names the
    // object by its path, "/A".
    const std::string scene = dir.File("Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    auto broken = RunProcess(kSim, {"--scene-file", scene, "--data-dir", dir.path()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("/A: unknown component type 'Nope'"), std::string::npos) << broken.output;

    // A well-formed name with no scene behind it is a loading failure, exit 1. A name written as a
    // path is refused as a flag value instead, exit 2, as the flag cases below show.
    auto missing = RunProcess(kSim, {"--scene", "NoSuchScene", "--data-dir", dir.path()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("NoSuchScene.json: cannot open file"), std::string::npos) << missing.output;
}

TEST(SimRunner, ContentCheckPassesOnTheShippedContentAndFlagsABrokenFolder) {
    auto ok = RunProcess(kSim, {"--check"});
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    TempDir content("content");
    // Each of the three files holds one fault: an id used twice, text where a number belongs, and
    // broken JSON in a folder that is neither scenes nor prefabs.
    content.File("scenes/X.json", R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})");
    content.File("prefabs/p.json", R"({"object": {"name": "P", "components": [{"type": "ScriptedLogger", "delay": "soon"}]}})");
    content.File("other/notes.json", "{ nope");
    auto bad = RunProcess(kSim, {"--check", "--content", content.path()});
    EXPECT_EQ(bad.exitCode, 1);
    // The second holder of the id is the one reported, so the path is /B and not /A.
    EXPECT_NE(bad.output.find("scenes/X.json: /B: duplicate id 'a'"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("prefabs/p.json: /P: component ScriptedLogger field 'delay': expected a number"), std::string::npos)
        << bad.output;
    EXPECT_NE(bad.output.find("other/notes.json"), std::string::npos) << bad.output;
    // The total shows that the check carries on past the first fault and counts each one once.
    EXPECT_NE(bad.output.find("3 problem(s)"), std::string::npos) << bad.output;
}

TEST(SimRunner, FlagValuesARunCannotUseExitTwoWithALineSayingWhy) {
    TempDir dir("flags");
    // An existing path that is a file, for the case where --content needs a folder.
    const std::string file = dir.File("plain.txt", "x");
    struct Case {
        std::vector<std::string> args;
        // Only a fragment of the output, so some cases leave out the value that was got.
        std::string expected;
    };
    // The two upper limits agree: 86400 seconds at 60 frames a second are 5184000 frames. "nan"
    // has its own case because it compares false with every bound, so a plain "too small or too
    // large" test would let it through. /dev/zero exists but never ends, so it has to be refused
    // before it is read.
    const std::vector<Case> cases = {
        {{"--seconds", "-1"}, "--seconds takes a number of seconds above 0 and at most 86400, got -1"},
        {{"--seconds", "nan"}, "--seconds takes a number of seconds"},
        {{"--seconds", "inf"}, "--seconds takes a number of seconds"},
        {{"--seconds", "1e30"}, "got 1e+30"},
        {{"--seconds", "0"}, "--seconds takes a number of seconds"},
        {{"--frames", "-5"}, "--frames takes a number of frames from 1 to 5184000, got -5"},
        {{"--frames", "10000000000"}, "--frames takes a number of frames"},
        {{"--content", dir.path() + "/missing"}, "content folder " + dir.path() + "/missing not found"},
        {{"--content", file}, "content folder " + file + " not found"},
        {{"--check", "--content", dir.path() + "/missing"}, "content folder " + dir.path() + "/missing not found"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--set", "=5"}, "--set takes KEY=VALUE with a key before the '=', got '=5'"},
        {{"--tools", "0,,14"}, "--tools takes tool ids joined by commas (e.g. 0,14), got '0,,14'"},
        {{"--scene", "../../x"}, "--scene takes a scene name"},
        {{"--scene", "scenes/Demo"}, "--scene takes a scene name"},
        {{"--scene-file", "/dev/zero"}, "--scene-file: /dev/zero is not a regular file"},
        {{"--scene-file", dir.path()}, "is not a regular file"},
        {{"--input", "/dev/zero"}, "--input: /dev/zero is not a regular file"},
        {{"--input", dir.path() + "/none.txt"}, "--input: " + dir.path() + "/none.txt not found"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The case that tests --data-dir itself must keep its own value, so the temporary folder
        // is added only where the flag is absent.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back(dir.path());
        }
        const auto r = RunProcess(kSim, args);
        // EXPECT rather than ASSERT, so one failing case does not hide the ones after it.
        EXPECT_EQ(r.exitCode, 2) << c.args[0] << " " << c.args.back() << "\n" << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}

TEST(SimRunner, ContentCheckRefusesTexturePathsOutsideTheContentFolder) {
    // Covers both ways a path can leave the folder: climbing out with ".." from a scene, and an
    // absolute path in a prefab.
    TempDir content("texture");
    (void)content.File("scenes/T.json", R"({"objects": [{"name": "Wall", "components": [
        {"type": "MeshRenderer", "texture": "../../secret.png"}]}]})");
    (void)content.File("prefabs/p.json", R"({"object": {"name": "P", "components": [{"type": "MeshRenderer", "texture": "/etc/passwd"}]}})");
    auto r = RunProcess(kSim, {"--check", "--content", content.path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The message quotes the path as written in the JSON, not a resolved form.
    EXPECT_NE(r.output.find("scenes/T.json: /Wall: component MeshRenderer field 'texture': '../../secret.png' must be a path "
                            "inside the content folder"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("prefabs/p.json: /P: component MeshRenderer field 'texture': '/etc/passwd' must be"),
              std::string::npos)
        << r.output;
}

}  // namespace
