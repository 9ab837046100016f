#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const char* const kWinShown = "publisher services: native advert shown";

// Level 1 from its start: the forward tutorial, the walk step (the player stops), the look to
// the left (the sign seen: frozen, the toolbox shows), the box opened with its own button, the
// crowbar offered with the view turned to it and collected, the ladder from the shed, and the
// walk back to the gate, where the level is won. Every step moves the instruction bar on, so it
// is on the last of the six instructions when the level ends.
TEST(TutorialScenario, LevelOneFromItsStartThroughTheTutorialChainToTheGate) {
    TempDir dir("tutorial-l1");
    // The walk toward the toolbox ends where the walk step stops the player; a walk to the player's
    // own spot ends the look (the frozen view cannot settle on the sign),
    // and the zero drags give the next physics step time to meet the zones just shown.
    const std::string script = dir.File("level1.txt", R"script(on "objective closed" walkto 0 -21
on "Level1:Rotate:Start" lookat LookSign
on "Level1:Collection:Start" walkto 0 -21.7
on "input: walkto 0 -21.7" look 0 0 0.1
on "input: look 0 0 0.1 (line 4)" tap OpenBoxButton
on "watching" look 0 0 0.1
on "input: look 0 0 0.1 (line 6)" tap interactionBtn
on "Level1:CrowbarCollected" walkto -1 -26.6
on "walkto reached (-1.0" walkto -7.6 -26.8
on "walkto reached (-7.6" tap doorOpenButton
on "input: tap doorOpenButton" walkto -10.8 -27
on "walkto reached (-10.8" tap interactionBtn
on "Level1:LadderCollected" walkto -7.5 -26.8
on "walkto reached (-7.5" walkto -1.1 -26.6
on "walkto reached (-1.1" walkto 0 -22
on "walkto reached (0.000000, -22" walkto 0 -19.3
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "1", "--seconds", "90", "--until", kWinShown,
                                           "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    }
    std::size_t at = 0;
    for (const char* step : {"event Is:: Level1:MoveForward:Start", "event Is:: Level1:MoveForward:End", "event Is:: Level1:Rotate:Start",
                             "event Is:: Level1:Rotate:End", "event Is:: Level1:Collection:Start", "watching",
                             "event Is:: Level1:CrowbarCollected", "event Is:: Level1:LadderCollected",
                             "input: walkto reached (0.000000, -19.299999)", kWinShown}) {
        at = FindLine(lines, step, at);
        ASSERT_LT(at, lines.size()) << "missing, in order: " << step << "\n" << r.output;
    }
    // The crowbar's pick-up turned the view to it, so the tap that took it came after the freeze.
    EXPECT_LT(FindLine(lines, "event Is:: Level1:Collection:Start"), FindLine(lines, "input: tap interactionBtn (line 7)"));
    EXPECT_LT(FindLine(lines, "event Is:: Quit:Level1:Instruction:5"), lines.size()) << "the bar followed every step";
}

}  // namespace
