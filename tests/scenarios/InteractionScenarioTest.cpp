#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const char* const kWinShown = "publisher services: native advert shown";

void ExpectCleanRun(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("which is hidden"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    }
}

// Level 2: the player opens the garden shed, reads the note on its back wall (the code shows on
// screen), goes back to the keypad by the gate and uses it; on the code panel a wrong code is
// refused and cleared, then the note's code opens the gate, and the player walks through the
// gateway into the front yard to the porch nook.
TEST(InteractionScenario, LevelTwoTheCodeFromTheShedNoteOpensTheGate) {
    TempDir dir("interaction-l2");
    const std::string script = dir.File("level2.txt", R"script(on "objective closed" walkto -7.6 -26.8
on "walkto reached (-7.6" tap doorOpenButton
on "input: tap doorOpenButton" walkto -11.6 -27
on "walkto reached (-11.6" tap interactionBtn
on "event Is:: Level2:CodeRead" walkto 2.4 -18.4
on "walkto reached (2.4" tap interactionBtn
on "event Is:: Level2:OpenPasswordPanel" tap Key7
on "input: tap Key7" tap Key4
on "input: tap Key4 (line 8)" tap OK
on "event Is:: Level2:WrongPasswordEntered" tap Clear
on "input: tap Clear" tap Key4
on "input: tap Key4 (line 11)" tap Key7
on "input: tap Key7 (line 12)" tap OK
on "event Is:: Level2:CorrectPasswordEntered" walkto 0 -15
on "walkto reached (0.0" walkto -4.5 -10
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "2", "--seconds", "120", "--until", kWinShown,
                                           "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    ExpectCleanRun(lines);
    const size_t note = FindLine(lines, "event Is:: Level2:CodeRead");
    const size_t panel = FindLine(lines, "event Is:: Level2:OpenPasswordPanel", note);
    const size_t wrong = FindLine(lines, "event Is:: Level2:WrongPasswordEntered", panel);
    const size_t right = FindLine(lines, "event Is:: Level2:CorrectPasswordEntered", wrong);
    // Only an open gate lets the walk from the garden into the front yard arrive.
    const size_t through = FindLine(lines, "input: walkto reached (0.000000, -15.000000)", right);
    const size_t nook = FindLine(lines, "input: walkto reached (-4.500000, -10.000000)", through);
    ASSERT_LT(nook, lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, kWinShown, nook), lines.size()) << r.output;
}

// The crowbar collected in level 1 is saved; a new process playing level 4 with the same saved
// data restores it into the tray, and the player pries the garage lock with it from the tray and
// steals the cushion.
TEST(InteractionScenario, ACrowbarFromLevelOnePriesTheGarageLockOfLevelFourAfterARestart) {
    TempDir dir("interaction-tools");
    // Level 1's tutorial chain up to the crowbar: the walk step, the look at the toolbox's sign,
    // the box's own button, the crowbar (the view turns to it by itself).
    const std::string level1 = dir.File("level1.txt", R"script(on "objective closed" walkto 0 -21
on "Level1:Rotate:Start" lookat LookSign
on "Level1:Collection:Start" walkto 0 -21.7
on "input: walkto 0 -21.7" look 0 0 0.1
on "input: look 0 0 0.1" tap OpenBoxButton
on "watching" look 0 0 0.2
on "input: look 0 0 0.2" tap interactionBtn
)script");
    const auto first = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "1", "--seconds", "40", "--until",
                                               "event Is:: Level1:CrowbarCollected", "--data-dir", dir.path(), "--input",
                                               level1, "--get", ""});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectCleanRun(first.Lines());
    EXPECT_LT(FindLine(first.Lines(), "=0"), first.Lines().size()) << first.output;

    const std::string level4 = dir.File("level4.txt", R"script(on "objective closed" walkto 10 -4
on "walkto reached (10.0" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "GaragePry (ApplyObject): opened" walkto 17.5 -2.6
on "walkto reached (17.5" tap interactionBtn
)script");
    const auto second = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "4", "--seconds", "60", "--until",
                                                kWinShown, "--data-dir", dir.path(), "--input", level4, "--get", ""});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<std::string> lines = second.Lines();
    ExpectCleanRun(lines);
    const size_t tray = FindLine(lines, "Inventory: the tray holds the saved tools 0");
    const size_t pried = FindLine(lines, "event Is:: Level4:GarageForced", tray);
    const size_t opened = FindLine(lines, "(ApplyObject): opened /Doors/GarageInnerDoor/GarageInnerLock", pried);
    const size_t stolen = FindLine(lines, "event Is:: Level4:CushionStolen", opened);
    ASSERT_LT(stolen, lines.size()) << second.output;
    EXPECT_LT(FindLine(lines, kWinShown, stolen), lines.size()) << second.output;
    EXPECT_LT(FindLine(lines, "=0,3", stolen), lines.size()) << "the cushion joins the saved list" << second.output;
}

}  // namespace
