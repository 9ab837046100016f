#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Level 16's fire trap, from the playroom with the matchbox already in hand: the player shuts the
// escape hatch, sets the toy pile alight and hides in the corridor's east cabinet; 8 s later the
// lure sends the kid into the burning playroom, the player locks him in, and the trap plays out:
// the shutters close and he catches fire, his last scream, the room ablaze, the level won.
TEST(FireTrapScenario, LevelSixteensLockedPlayroomBurnsTheKidAndWinsTheLevel) {
    TempDir dir("firetrap-l16");
    const std::string script = dir.File("trap.txt", R"script(then until log "objective closed"
then wait 1.5
then walkto -8 12
then turn 180
then tap doorOpenButton
then wait 2
then walkto -8 10
then walkto -9.0 7.0
then tap interactionBtn
then walkto -7.5 6.6
then tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
then walkto -8.7 6.8
then walkto -8.5 10
then walkto -8 12
then walkto 9.8 12.0
then tap HideBtn
then until active /Level16(Clone)/LockPlayroom
then tap HideBtn
then wait 2
then walkto -8.0 12.2
then tap interactionBtn
then walkto -4 12.2
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "16", "--seed", "1", "--seconds", "90",
                                           "--until", "LevelComplete: level 16 won", "--tools", "16", "--data-dir",
                                           dir.path(), "--set", "LevelLocked=16", "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    std::size_t at = 0;
    for (const char* step : {"event Is:: Level16:EscapeHatchClosed", "event Is:: Level16:FireStarted",
                             "PlayroomFire (EnableObjectWithDelay): FireLure shown", "event Is:: Level16:PlayroomLocked",
                             "TrapSequence (TurnFireOn): the trap shuts and Neighbor catches fire",
                             "TrapSequence (PlayAudioWithDelay): LastScream plays",
                             "TrapSequence (EnableObjectWithDelay): FinalFlames shown", "LevelComplete: level 16 won"}) {
        at = FindLine(lines, step, at);
        ASSERT_LT(at, lines.size()) << "no '" << step << "' in order\n" << r.output;
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
    }
}

}  // namespace
