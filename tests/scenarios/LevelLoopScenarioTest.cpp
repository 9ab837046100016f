#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Index of the first line at or after FROM that contains TEXT; lines.size() when none does.
size_t FindLine(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

// The level-complete screen shows the native advert as it opens.
const char* const kWinShown = "publisher services: native advert shown";

// Level 4 played through the headless runner with level 4 the last unlocked: the player runs
// from the hall to the garage before the enemy's route reaches the TV room, opens the garage's
// inner door, walks into the win trigger, and presses Next on the level-complete screen.
TEST(LevelLoopScenario, WinningTheLastUnlockedLevelUnlocksAndStoresTheNextAndNextStartsIt) {
    TempDir dir("levelloop-l4");
    const std::string script = dir.File("level4.txt", R"script(0.5 walkto 10.2 -4
on "walkto reached (10.200000, -4.000000)" tap doorOpenButton
on "input: tap doorOpenButton (line 2)" walkto 17.5 -2.6
on "publisher services: native advert shown" tap HUD/LevelWinScreen/BtnsWithnext/NextButton
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "4", "--set", "LevelLocked=4", "--seconds",
                                           "90", "--until", "LevelSpawner: level 5 of episode 1", "--data-dir",
                                           dir.path(), "--input", script, "--get", "LevelLocked", "--get", "Level1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
        EXPECT_EQ(line.find("RevivePopUpShown"), std::string::npos) << line;
    }
    const size_t start = FindLine(lines, "LevelSpawner: level 4 of episode 1");
    const size_t atEnd = FindLine(lines, "input: walkto reached (17.500000, -2.600000)", start);
    const size_t won = FindLine(lines, kWinShown, atEnd);
    const size_t next = FindLine(lines, "input: tap HUD/LevelWinScreen/BtnsWithnext/NextButton", won);
    const size_t level5 = FindLine(lines, "LevelSpawner: level 5 of episode 1", next);
    ASSERT_LT(level5, lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, "LevelLocked=5", level5), lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, "Level1=5", level5), lines.size()) << r.output;
}

}  // namespace
