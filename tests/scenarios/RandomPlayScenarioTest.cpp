#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

constexpr long long kFramesToPlay = 10 * 60 * 60;  // 10 simulated minutes at 60 frames a second
constexpr int kMostLaunches = 30;

// The frames a run played, from the runner's closing memory report ("... after N frames").
long long FramesPlayed(const std::vector<std::string>& lines) {
    const std::string after = " kB after ";
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::size_t at = line->find(after);
        if (line->rfind("sim: memory ", 0) == 0 && at != std::string::npos && line->find(" frames") != std::string::npos)
            return std::stoll(line->substr(at + after.size()));
    }
    return -1;
}

class RandomPlay : public testing::TestWithParam<int> {};

// Each level played for 10 simulated minutes by seeded random touches and keys (the stick, the
// look side, taps anywhere, the back key): no crash and no error line. A random player who quits
// the game from its menu starts it again with the same saved data, as a person would.
TEST_P(RandomPlay, TenMinutesOfRandomInputLeaveNoErrorLine) {
    const int level = GetParam();
    TempDir dir("random-" + std::to_string(level));
    long long played = 0;
    int launches = 0;
    while (played < kFramesToPlay && launches < kMostLaunches) {
        const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", std::to_string(level), "--set",
                                               "LevelLocked=16", "--frames", std::to_string(kFramesToPlay - played),
                                               "--seed", "1", "--random-input",
                                               std::to_string(1000 * level + launches), "--report-memory",
                                               "--data-dir", dir.path()});
        ++launches;
        ASSERT_EQ(r.exitCode, 0) << "launch " << launches << "\n" << r.output;
        const std::vector<std::string> lines = r.Lines();
        for (const std::string& line : lines) EXPECT_NE(line.rfind("error", 0), 0u) << "launch " << launches << ": " << line;
        const long long frames = FramesPlayed(lines);
        ASSERT_GT(frames, 0) << r.output;
        played += frames;
    }
    EXPECT_GE(played, kFramesToPlay) << "only " << played << " frames in " << launches << " launches";
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::Range(1, 17),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

}  // namespace
