#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Level 1's winning route through its tutorial chain: the walk step, the look to the toolbox's
// sign, the box, the crowbar, the ladder from the shed and the walk back to the gate, where the
// fly-over plays and wins.
const char* const kLevelOneRoute = R"script(on "objective closed" walkto 0 -21
on "Level1:Rotate:Start" lookat LookSign
on "Level1:Collection:Start" walkto 0 -21.7
on "input: walkto 0 -21.7" look 0 0 0.1
on "input: look 0 0 0.1 (line" tap OpenBoxButton
on "watching" look 0 0 0.2
on "input: look 0 0 0.2" tap interactionBtn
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
)script";

// The way in through the real runner, from a fresh store and no scene named: the splash, the
// menu, Play, Easy, a locked level that starts nothing, level 1 with its storyboard and Continue;
// level 1 won as designed (the crowbar from the toolbox, the ladder from the shed, then the walk up
// to the gate plays its fly-over and wins) and Home back to the menu with level 2 open. A second
// run on the same store plays level 2 from the menu, with no storyboard.
TEST(MenuScenario, FromTheSplashToLevelOneAndHomeWithLevelTwoOpen) {
    TempDir dir("menu-way-in");
    const std::string first = dir.File("first.txt", R"script(on "content note shown" tap MenuCanvas/ContentNote/Box/ContinueButton
1.0 tap Play
1.5 tap Easy
2.0 tap Level2
2.5 tap Level1
on "storyboard: page 4 of 4" tap Continue
on "LevelComplete: level 1 won" tap HUD/LevelWinScreen/BtnsWithnext/HomeButton
)script" + std::string(kLevelOneRoute));
    const auto r = RunProcess(HH_SIM_BIN, {"--data-dir", dir.path(), "--input", first, "--seconds", "45", "--get",
                                           "LevelLocked", "--get", "StoryBoard", "--get", "Level1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
    }
    const size_t splash = FindLine(lines, "event Is:: Splash");
    const size_t menu = FindLine(lines, "event Is:: MainMenu", splash);
    const size_t play = FindLine(lines, "event Is:: MainMenu:PLayButton", menu);
    const size_t locked = FindLine(lines, "input: tap Level2", play);
    const size_t level1 = FindLine(lines, "event Is:: MainMenu:LevelScreen:Level1", locked);
    EXPECT_EQ(FindLine(lines, "MainMenu:LevelScreen:Level2"), lines.size()) << "a locked level starts nothing";
    const size_t story = FindLine(lines, "storyboard: page 1 of 4", level1);
    const size_t cont = FindLine(lines, "input: tap Continue", FindLine(lines, "storyboard: page 4 of 4", story));
    const size_t started = FindLine(lines, "LevelSpawner: level 1 of episode 1", cont);
    const size_t ladder = FindLine(lines, "event Is:: Level1:LadderCollected",
                                   FindLine(lines, "event Is:: Level1:CrowbarCollected", started));
    const size_t reveal = FindLine(lines, "GateCinematic (StartCinematic): the cinematic starts", ladder);
    const size_t won = FindLine(lines, "LevelComplete: level 1 won", reveal);
    const size_t home = FindLine(lines, "input: tap HUD/LevelWinScreen/BtnsWithnext/HomeButton", won);
    const size_t back = FindLine(lines, "event Is:: MainMenu", home);
    ASSERT_LT(back, lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, "LevelLocked=2", back), lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, "StoryBoard=1", back), lines.size()) << r.output;

    const std::string second = dir.File("second.txt", R"script(1.0 tap Play
1.5 tap Easy
2.0 tap Level2
)script");
    const auto again = RunProcess(HH_SIM_BIN, {"--data-dir", dir.path(), "--input", second, "--seconds", "6", "--until",
                                               "LevelSpawner: level 2 of episode 1"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::vector<std::string> later = again.Lines();
    const size_t level2 = FindLine(later, "event Is:: MainMenu:LevelScreen:Level2");
    EXPECT_LT(FindLine(later, "LevelSpawner: level 2 of episode 1", level2), later.size()) << again.output;
    EXPECT_EQ(FindLine(later, "storyboard:"), later.size()) << "the storyboard shows once";
}

// The explore panel starts episode 2; the pause screen's Home leads back to the menu.
TEST(MenuScenario, TheExplorePanelStartsEpisodeTwoAndHomeLeavesIt) {
    TempDir dir("menu-explore");
    const std::string script = dir.File("explore.txt", R"script(on "content note shown" tap MenuCanvas/ContentNote/Box/ContinueButton
1.0 tap Explore
1.5 tap ExploreStart
on "objective closed" tap HUD/TopButtons/pauseBtn
on "input: tap HUD/TopButtons/pauseBtn" tap HUD/PauseScreen/HomeButton
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--data-dir", dir.path(), "--input", script, "--seconds", "20"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    const size_t menu = FindLine(lines, "event Is:: MainMenu");
    const size_t episode = FindLine(lines, "event Is:: MainMenu:Episode2", menu);
    const size_t started = FindLine(lines, "LevelSpawner: level 1 of episode 2", episode);
    const size_t home = FindLine(lines, "input: tap HUD/PauseScreen/HomeButton", started);
    EXPECT_LT(FindLine(lines, "event Is:: MainMenu", home), lines.size()) << r.output;
}

}  // namespace
