#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// The level-complete screen shows the native advert as it opens.
const char* const kWinShown = "publisher services: native advert shown";

// Level 4 played through the headless runner with level 4 the last unlocked and the crowbar saved
// from level 1 (the saved tool list "0"): the player
// closes the objective popup at once, runs from the hall to the garage door before the enemy's
// route reaches the TV room, pries the garage lock with the crowbar from the tray, takes the
// cushion from the workbench, and presses Next on the level-complete screen.
TEST(LevelLoopScenario, WinningTheLastUnlockedLevelUnlocksAndStoresTheNextAndNextStartsIt) {
    TempDir dir("levelloop-l4");
    const std::string script = dir.File("level4.txt", R"script(0.3 tap HUD/LevelObjectiveScreen/ObjectiveBox/OkButton
0.5 walkto 10 -4
on "walkto reached (10.000000, -4.000000)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "GaragePry (ApplyObject): opened" walkto 17.5 -2.6
on "walkto reached (17.500000, -2.600000)" tap interactionBtn
on "publisher services: native advert shown" tap HUD/LevelWinScreen/BtnsWithnext/NextButton
)script");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "4", "--set", "LevelLocked=4", "--tools", "0", "--seconds",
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

// Level 4 again: once the objective popup has typed its text and closed by itself, the player
// walks to the TV room and waits there; the enemy's route brings it into sight, it catches the
// player and the revive popup opens; the player taps the video button.
const char* const kCaughtInTheTvRoom = R"script(on "objective closed" walkto 6 -3.5
on "RevivePopUpShown" tap WatchVideoBtn
)script";

struct CaughtRun {
    testing_support::ProcessResult result;
    std::vector<std::string> lines;
    size_t video = 0;  // the line where the video button was tapped
};

CaughtRun RunCaught(const TempDir& dir, const std::string& ads, const std::string& rest, const std::string& until) {
    const std::string script = dir.File("caught.txt", std::string(kCaughtInTheTvRoom) + rest);
    CaughtRun run;
    std::vector<std::string> args = {"--scene", "GamePlay", "--level", "4", "--set", "LevelLocked=4", "--tools", "0", "--ads", ads,
                                     "--seconds", "60", "--data-dir", dir.path(), "--input", script,
                                     "--get", "LevelLocked"};
    if (!until.empty()) args.insert(args.end(), {"--until", until});
    run.result = RunProcess(HH_SIM_BIN, args);
    run.lines = run.result.Lines();
    const size_t start = FindLine(run.lines, "LevelSpawner: level 4 of episode 1");
    const size_t caught = FindLine(run.lines, "LevelFail:Level4", start);
    const size_t popup = FindLine(run.lines, "RevivePopUpShown:Level4", caught);
    run.video = FindLine(run.lines, "input: tap WatchVideoBtn (line 2)", popup);
    for (const std::string& line : run.lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("which is hidden"), std::string::npos) << line;
    }
    return run;
}

TEST(LevelLoopScenario, CaughtWithAFailingVideoEndsOnTheFailScreenWithNoUnlock) {
    TempDir dir("levelloop-fail");
    // The fail screen's Retry is only tappable while that screen shows; it restarts the level.
    const CaughtRun run = RunCaught(dir, "fail",
                                    "on \"rewarded video 'relife' failed\" tap HUD/LevelFailScreen/RetryButton\n",
                                    "");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    ASSERT_LT(run.video, run.lines.size()) << run.result.output;
    const size_t failed = FindLine(run.lines, "rewarded video 'relife' failed", run.video);
    const size_t retry = FindLine(run.lines, "input: tap HUD/LevelFailScreen/RetryButton", failed);
    ASSERT_LT(retry, run.lines.size()) << run.result.output;
    EXPECT_EQ(FindLine(run.lines, "Relife:Success", run.video), run.lines.size()) << run.result.output;
    EXPECT_LT(FindLine(run.lines, "LevelSpawner: level 4 of episode 1", retry), run.lines.size()) << run.result.output;
    EXPECT_LT(FindLine(run.lines, "LevelLocked=4", retry), run.lines.size()) << run.result.output;
}

TEST(LevelLoopScenario, CaughtThenRevivedByAWatchedVideoTheLevelCanStillBeWon) {
    TempDir dir("levelloop-revive");
    const CaughtRun run = RunCaught(dir, "success", R"script(on "Gameplay:Relife:Success" walkto 10 -4
on "walkto reached (10.000000, -4.000000)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "GaragePry (ApplyObject): opened" walkto 17.5 -2.6
on "walkto reached (17.500000, -2.600000)" tap interactionBtn
)script",
                                    kWinShown);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    ASSERT_LT(run.video, run.lines.size()) << run.result.output;
    const size_t revived = FindLine(run.lines, "Gameplay:Relife:Success:Level4", run.video);
    const size_t atEnd = FindLine(run.lines, "input: walkto reached (17.500000, -2.600000)", revived);
    ASSERT_LT(atEnd, run.lines.size()) << run.result.output;
    // Caught only once: no second popup after the revive.
    EXPECT_EQ(FindLine(run.lines, "RevivePopUpShown", revived), run.lines.size()) << run.result.output;
    EXPECT_LT(FindLine(run.lines, kWinShown, atEnd), run.lines.size()) << run.result.output;
    EXPECT_LT(FindLine(run.lines, "LevelLocked=5", atEnd), run.lines.size()) << run.result.output;
}

}  // namespace
