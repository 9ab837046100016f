#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const char* const kWinShown = "publisher services: native advert shown";

void ExpectCleanRun(const std::vector<std::string>& lines, const std::string& output) {
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line << "\n" << output;
    }
}

// Finds STEPS in LINES in this order; returns false (with a failure naming the first missing one).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& steps, const std::string& output) {
    std::size_t at = 0;
    for (const std::string& step : steps) {
        at = FindLine(lines, step, at);
        if (at >= lines.size()) {
            ADD_FAILURE() << "missing, in order: " << step << "\n" << output;
            return false;
        }
    }
    return true;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) { return FindLine(lines, text) < lines.size(); }

// Level 3's route from the hall: the key-room door, the room, the ladder's spot (its tray slot),
// then out to the door and back to the cabinet once the key shows on top of it.
const char* const kLevelThreeLadderAndKey = R"script(on "Level3:LadderPlaced" walkto 1.2 2
on "walkto reached (1.2" walkto 5 3.4
on "walkto reached (5.000000, 3.4" tap interactionBtn
)script";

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
# the fly-over hides the stick as the player steps into it: the walk ends where the player stands
on "(StartCinematic): the cinematic starts" walkto 0 -20.2
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "1", "--seconds", "90", "--until", kWinShown,
                                           "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    ExpectCleanRun(lines, r.output);
    ASSERT_TRUE(InOrder(lines, {"event Is:: Level1:MoveForward:Start", "event Is:: Level1:MoveForward:End", "event Is:: Level1:Rotate:Start",
                             "event Is:: Level1:Rotate:End", "event Is:: Level1:Collection:Start", "watching",
                             "event Is:: Level1:CrowbarCollected", "event Is:: Level1:LadderCollected",
                             "GateCinematic (StartCinematic): the cinematic starts", kWinShown},
                        r.output));
    // The crowbar's pick-up turned the view to it, so the tap that took it came after the freeze.
    EXPECT_LT(FindLine(lines, "event Is:: Level1:Collection:Start"), FindLine(lines, "input: tap interactionBtn (line 7)"));
    EXPECT_LT(FindLine(lines, "event Is:: Quit:Level1:Instruction:5"), lines.size()) << "the bar followed every step";
}

// Level 3 three times in one saved store. The first run: the ghost-indicator panel (its button
// closes it), the kid shown (the bar moves on twice), and at the key room the inventory tutorial:
// the hint points at the ladder, then the ladder's spot shows its placing tutorial; no hint
// tutorial before a fail. A replay keeps the marks: neither panel nor the key room's first-visit
// steps come back. After a fail (a fresh store with the fail counted), the hint tutorial stops the
// player in the hall first and its hint leads to the key room.
TEST(TutorialScenario, LevelThreesTutorialsFollowTheStoredMarks) {
    TempDir dir("tutorial-l3");
    const std::string first = dir.File("first.txt", R"script(on "objective closed" walkto 0 -5
on "GhostIndicatorTutorial:Start" tap HUD/ghostIndicatorTutorial/DoneButton
on "GhostIndicatorTutorial:End" walkto 0.5 2
on "walkto reached (0.5" tap doorOpenButton
on "input: tap doorOpenButton" walkto 3.5 2
on "Level3:InventoryTutorialStart" tap HUD/HintMod/hintBtn
on "Level3:InventoryTutorialEnd" walkto 5 3.2
on "Level3:InventoryTutorial:Start" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
)script" + std::string(kLevelThreeLadderAndKey));
    const std::vector<std::string> common = {"--scene", "GamePlay", "--level", "3", "--seconds", "120", "--tools", "1",
                                             "--until", "LevelComplete: level 3 won", "--get", "KeyroomReach",
                                             "--get", "Level3HintTutorial"};
    auto run = [&](const std::string& data, const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--data-dir", data, "--input", script});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunProcess(HH_SIM_BIN, arguments);
    };
    const std::string data = dir.path();
    const auto r1 = run(data, first);
    ASSERT_EQ(r1.exitCode, 0) << r1.output;
    const auto l1 = r1.Lines();
    ExpectCleanRun(l1, r1.output);
    EXPECT_TRUE(InOrder(l1, {"event Is:: Level3:GhostIndicatorTutorial:Start", "event Is:: Level3:GhostIndicatorTutorial:End",
                             "event Is:: Level3:KeyRoom:Reached", "event Is:: Level3:EncounterTimeReset45",
                             // the kid was shown: instruction 2 when the room is reached
                             "ShowDirectionHint:Level3:End:HintNum_1_InstructionNum_2",
                             "event Is:: Level3:InventoryTutorialStart", "event Is:: ShowHint:Level3:HintNum_1",
                             "event Is:: Level3:InventoryTutorialEnd", "event Is:: Level3:InventoryTutorial:Start",
                             "event Is:: Level3:LadderPlaced", "event Is:: Level3:MasterKeyCollected",
                             "LevelComplete: level 3 won", "KeyroomReach=1", "Level3HintTutorial=2"},
                        r1.output));
    EXPECT_FALSE(Has(l1, "event Is:: Level3:HintTutorial")) << "no hint tutorial before a fail";

    const std::string replay = dir.File("replay.txt", R"script(on "objective closed" walkto 0.5 2
on "walkto reached (0.5" tap doorOpenButton
on "input: tap doorOpenButton" walkto 3.5 2
on "walkto reached (3.5" walkto 5 3.2
on "walkto reached (5.000000, 3.2" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
)script" + std::string(kLevelThreeLadderAndKey));
    const auto r2 = run(data, replay);
    ASSERT_EQ(r2.exitCode, 0) << r2.output;
    const auto l2 = r2.Lines();
    ExpectCleanRun(l2, r2.output);
    EXPECT_TRUE(InOrder(l2, {"event Is:: Level3:KeyRoom:Reached", "ShowDirectionHint:Level3:End",
                             "event Is:: Level3:LadderPlaced", "LevelComplete: level 3 won"},
                        r2.output));
    for (const char* gone : {"GhostIndicatorTutorial:Start", "EncounterTimeReset45", "InventoryTutorial",
                             "Level3:HintTutorial"})
        EXPECT_FALSE(Has(l2, gone)) << gone << " came back on the replay";

    const std::string afterFail = dir.File("after-fail.txt", R"script(on "objective closed" walkto 0 -5
on "GhostIndicatorTutorial:Start" tap HUD/ghostIndicatorTutorial/DoneButton
on "GhostIndicatorTutorial:End" walkto 0.5 2
on "event Is:: Level3:HintTutorial" tap HUD/HintMod/hintBtn
on "ShowDirectionHint:Level3:Start:HintNum_0" walkto 0.5 2.1
on "walkto reached (0.5" tap doorOpenButton
on "input: tap doorOpenButton" walkto 3.5 2
on "Level3:InventoryTutorialStart" tap HUD/HintMod/hintBtn
on "Level3:InventoryTutorialEnd" walkto 5 3.2
on "Level3:InventoryTutorial:Start" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
)script" + std::string(kLevelThreeLadderAndKey));
    TempDir failed("tutorial-l3-failed");
    const auto r3 = run(failed.path(), afterFail, {"--set", "Level3FailCounter=1"});
    ASSERT_EQ(r3.exitCode, 0) << r3.output;
    const auto l3 = r3.Lines();
    ExpectCleanRun(l3, r3.output);
    EXPECT_TRUE(InOrder(l3, {"event Is:: Level3:HintTutorial", "event Is:: ShowHint:Level3:HintNum_0",
                             "ShowDirectionHint:Level3:Start:HintNum_0", "event Is:: Level3:KeyRoom:Reached",
                             "event Is:: Level3:InventoryTutorialStart", "event Is:: Level3:InventoryTutorialEnd",
                             "LevelComplete: level 3 won", "KeyroomReach=1", "Level3HintTutorial=2"},
                        r3.output));
}

}  // namespace
