#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

struct HintRun {
    const char* level;
    const char* ready;    // the line after which the hint button is there to press
    const char* payment;  // how the hint manager says the hint is paid for
    const char* given;    // the hint manager's line for the record it shows
    const char* guide;    // the direction guide starting for that record
};

void PrintTo(const HintRun& run, std::ostream* out) { *out << "level " << run.level; }

class HintScenario : public testing::TestWithParam<HintRun> {};

// The level starts pointing at one of its hint records. Once the hint button is there (the
// objective popup has closed; in level 2 the kid has also reached his first waypoint, which lets
// the player go), the player presses it: the record's text goes to the instruction bar and the direction
// guide starts toward that record's marker. Level 2 gives the hint at once; level 4 after a
// rewarded video, which the runner answers as watched.
TEST_P(HintScenario, PressingTheHintButtonShowsTheRecordAndGuidesToItsMarker) {
    const HintRun& run = GetParam();
    TempDir dir(std::string("hint-l") + run.level);
    const std::string script = dir.File("hint.txt", std::string("on \"") + run.ready + "\" tap hintBtn\n");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", run.level, "--ads", "success", "--seconds",
                                           "40", "--until", "ShowDirectionHint", "--data-dir", dir.path(), "--input",
                                           script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("which is hidden"), std::string::npos) << line;
    }
    const size_t tap = FindLine(lines, "input: tap hintBtn");
    const size_t paid = FindLine(lines, run.payment, tap);
    const size_t given = FindLine(lines, run.given, paid);
    const size_t guide = FindLine(lines, run.guide, given);
    ASSERT_LT(guide, lines.size()) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HintScenario,
    testing::Values(
        HintRun{"2", "(Level2PlayerActivate): the player is let go", "HintManager: 免费",
                "(HintManager): hint 1 given: 密码写在花园小屋里的纸条上（两位数字）。看完后回来，在大门旁的密码机上输入。"
                ", guide to /Level02(Clone)/HintsDetails/Hint1/Marker",
                "ShowDirectionHint:Level2:Start:HintNum_1"},
        HintRun{"4", "objective closed", "rewarded video 'GiveHint' watched",
                "(HintManager): hint 0 given: 车库门在电视房的东墙上。站在门前，点物品栏里的撬棍撬开门锁。"
                ", guide to /Level04(Clone)/HintsDetails/Hint0/Marker",
                "ShowDirectionHint:Level4:Start:HintNum_0"}));

}  // namespace
