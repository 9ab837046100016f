#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

void ExpectCleanRun(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("which is hidden"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    }
}

// The line a distraction point writes when the enemy (object "Neighbor") walks into it.
std::size_t FindArrival(const std::vector<std::string>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == "Neighbor") return i;
    return lines.size();
}

// Level 9: the kid sleeps by his bed. The player takes the remote from the TV-room table, opens
// the kitchen door, and from the TV-room entrance switches the television on: the kid wakes and
// runs down the hall to dance in front of the TV. The player waits in the kitchen until he is
// there, then walks out of the kitchen and up the hall, behind the TV room's wall at his back,
// to the north end of the house, where the kid's own route would have met him.
TEST(EnemyScenario, LevelNineTheTelevisionLuresTheKidAndThePlayerPassesBehindHim) {
    TempDir dir("enemy-l9");
    const std::string script = dir.File("level9.txt", R"script(on "objective closed" walkto 0 -5.5
on "reached (0.000000, -5.500000) (line 1)" walkto 5.5 -4.8
on "reached (5.500000, -4.800000) (line 2)" walkto 7.5 -5.6
on "reached (7.500000, -5.600000) (line 3)" tap interactionBtn
on "input: tap interactionBtn (line 4)" walkto 1.5 -4.9
on "reached (1.500000, -4.900000) (line 5)" walkto -0.5 -3.6
on "reached (-0.500000, -3.600000) (line 6)" tap doorOpenButton
on "input: tap doorOpenButton (line 7)" walkto 2.6 -5.5
on "reached (2.600000, -5.500000) (line 8)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "event Is:: Level9:TVOn" walkto -9.8 -6.0
on "Neighbor" walkto -5 -5
on "reached (-5.000000, -5.000000) (line 11)" walkto -2.8 -4.3
on "reached (-2.800000, -4.300000) (line 12)" walkto -0.5 -3.8
on "reached (-0.500000, -3.800000) (line 13)" walkto 0 9.5
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "9", "--seed", "1", "--seconds", "80", "--until",
                                           "walkto reached (0.000000, 9.500000)", "--data-dir", dir.path(), "--input",
                                           script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    ExpectCleanRun(lines);
    const std::size_t tvOn = FindLine(lines, "event Is:: Level9:TVOn");
    const std::size_t atTv = FindArrival(lines, tvOn);
    const std::size_t out = FindLine(lines, "walkto reached (-0.500000, -3.800000)", atTv);
    const std::size_t north = FindLine(lines, "walkto reached (0.000000, 9.500000)", out);
    ASSERT_LT(north, lines.size()) << r.output;
    // He dances for 25 s: his next leg (back up the hall) has not begun when the player is through.
    EXPECT_EQ(FindArrival(lines, atTv + 1), lines.size()) << r.output;
}

// Level 15: the dog guards the trapdoor in the playroom. The player takes the toy cat from the
// closet shelf, opens the playroom door and throws the cat from by the toy chest: the dog runs out
// past the player to the cat in the corridor and plays with it, never catching anyone; 6 s after
// the throw the cat's noise calls the kid, who comes running to it while the player keeps out of
// his sight in the playroom.
TEST(EnemyScenario, LevelFifteenTheToyCatDrawsTheDogAndItsNoiseCallsTheKid) {
    TempDir dir("enemy-l15");
    const std::string script = dir.File("level15.txt", R"script(on "objective closed" walkto 0.3 6.5
on "reached (0.300000, 6.500000) (line 1)" walkto -0.5 8
on "reached (-0.500000, 8.000000) (line 2)" tap doorOpenButton
on "input: tap doorOpenButton (line 3)" walkto -2.0 8.0
on "reached (-2.000000, 8.000000) (line 4)" walkto -4.5 10.0
on "reached (-4.500000, 10.000000) (line 5)" tap interactionBtn
on "input: tap interactionBtn (line 6)" walkto -2 8
on "reached (-2.000000, 8.000000) (line 7)" walkto 0 10
on "reached (0.000000, 10.000000) (line 8)" walkto 0 12
on "reached (0.000000, 12.000000) (line 9)" walkto -8 12
on "reached (-8.000000, 12.000000) (line 10)" tap doorOpenButton
on "input: tap doorOpenButton (line 11)" walkto -8 10
on "reached (-8.000000, 10.000000) (line 12)" walkto -6.5 9.0
on "reached (-6.500000, 9.000000) (line 13)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot1
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "15", "--seed", "1", "--tools", "11", "--seconds", "55",
                                           "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    ExpectCleanRun(lines);
    const std::size_t thrown = FindLine(lines, "event Is:: Level15:ToyCatThrown");
    const std::size_t plays = FindLine(lines, "(ChangeDogAnim): Dog plays with the toy", thrown);
    const std::size_t kidThere = FindArrival(lines, plays);
    ASSERT_LT(kidThere, lines.size()) << r.output;
    // The noise point advances the instruction bar (cat placed: 2, the kid at the noise: 3).
    EXPECT_LT(FindLine(lines, "event Is:: Quit:Level15:Instruction:3", kidThere), lines.size()) << r.output;
}

}  // namespace
