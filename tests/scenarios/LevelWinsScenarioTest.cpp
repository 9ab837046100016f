#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 13's cracked boards in the hidden room: one stepped on before the glue sends the weapons
// at the player and fails the level; after the glue (which turns the attack off) it wins the level
// as the map would.
TEST(LevelWinsScenario, LevelThirteensCrackedBoardFailsBeforeTheGlueAndWinsAfterIt) {
    struct Case {
        const char* name;
        const char* tail;
        bool wins;
    };
    const Case cases[] = {
        {"before the glue", "then walkto -7.5 -3 7.8\nthen walkto -6.3 -3 8.6\n", false},
        {"after the glue",
         "then walkto -7.5 -3 7.8\nthen walkto -8.0 -3 9.0\n"
         "then until active HUD/HUDITems/InventoryTray/ToolTray/Slot0/Highlight\n"
         "then tap HUD/HUDITems/InventoryTray/ToolTray/Slot0\n"
         "then until log \"event Is:: Level13:WeaponsGlued\"\n"
         "then walkto -6.3 -3 8.6\n",
         true},
    };
    const std::string prefix = ReadFile(std::string(HH_SOURCE_DIR) + "/tests/scenarios/wins/level13-to-hidden-room.txt");
    ASSERT_FALSE(prefix.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("wins-l13");
        const std::string script = dir.File("boards.txt", prefix + c.tail);
        const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "13", "--seed", "1", "--seconds", "200",
                                               "--set", "LevelLocked=13", "--set", "CurrEP=1", "--until",
                                               c.wins ? "LevelComplete: level 13 won" : "event Is:: LevelFail:Level13",
                                               "--data-dir", dir.path(), "--input", script});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::vector<std::string> lines = r.Lines();
        const size_t inside = FindLine(lines, "event Is:: Level13:HiddenRoom:Reached");
        ASSERT_LT(inside, lines.size()) << r.output;
        // The bar has come through its steps: the glue, the code, the hidden room (and the glue on the weapons).
        size_t bar = 0;
        for (int step = 1; step <= (c.wins ? 4 : 3); ++step) {
            bar = FindLine(lines, "HintManager: instruction " + std::to_string(step) + " ", bar);
            EXPECT_LT(bar, lines.size()) << "instruction " << step << "\n" << r.output;
        }
        EXPECT_EQ(FindLine(lines, "event Is:: Level13:MapTaken"), lines.size()) << r.output;
        EXPECT_EQ(FindLine(lines, "LevelComplete: level 13 won") < lines.size(), c.wins) << r.output;
        EXPECT_EQ(FindLine(lines, "LevelFail") < lines.size(), !c.wins) << r.output;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("error"), std::string::npos) << line;
            EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
        }
    }
}

}  // namespace
