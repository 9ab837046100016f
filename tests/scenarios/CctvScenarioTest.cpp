#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Level 10: the player waits in the TV room, out of the enemy's sight, while the enemy walks its
// route kitchen -> dining room -> hall -> corridor -> playroom; the CCTV's room volumes switch its
// view to each room he walks into, in that order.
TEST(CctvScenario, LevelTenRoomViewsFollowTheEnemyAlongHisRoute) {
    TempDir dir("cctv-l10");
    const std::string script = dir.File("wait.txt",
                                        "0.3 tap HUD/LevelObjectiveScreen/ObjectiveBox/OkButton\n"
                                        "on \"objective closed\" walkto 8 -7\n");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "10", "--seconds", "80", "--until",
                                           "PlayroomVolume (RoomTrigger): room view 7 on", "--data-dir", dir.path(),
                                           "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    std::size_t at = 0;
    for (const char* view : {"KitchenVolume (RoomTrigger): room view 1 on", "DiningVolume (RoomTrigger): room view 2 on",
                             "HallVolume (RoomTrigger): room view 0 on", "CorridorVolume (RoomTrigger): room view 8 on",
                             "PlayroomVolume (RoomTrigger): room view 7 on"}) {
        at = FindLine(lines, view, at);
        ASSERT_LT(at, lines.size()) << "no '" << view << "' in order\n" << r.output;
    }
    // Nothing caught the player on the way: the level was never failed.
    EXPECT_EQ(FindLine(lines, "LevelFailed"), lines.size());
}

}  // namespace
