/*
 * Starts the simulator as a separate process and checks how --level and --episode become saved
 * values. Each test owns one data folder, so what a run stores reaches later runs in that test but
 * no other test. Values are read back through --get, which prints key=value lines.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kSim = HH_SIM_BIN;

// Compares whole lines, so "Level1=" does not match "Level1=8"; the check for an unset key in the
// episode test depends on this.
bool HasLine(const testing_support::ProcessResult& r, const std::string& line) {
    for (const auto& l : r.Lines())
        if (l == line) return true;
    return false;
}

TEST(SimRunnerLevel, LevelFlagStoresTheLevelOfItsEpisodeForLaterRuns) {
    TempDir data("level");
    const auto first = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--level", "8",
                                         "--get", "Level1"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(HasLine(first, "Level1=8")) << first.output;

    // Saved: a later run without the flag reads it back.
    const auto later = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--get", "Level1"});
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_TRUE(HasLine(later, "Level1=8")) << later.output;
}

TEST(SimRunnerLevel, EpisodeFlagPicksTheEpisodesKeyAndNeedsALevel) {
    TempDir data("episode");
    const auto r = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--level", "3",
                                     "--episode", "2", "--get", "Level2", "--get", "Level1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(HasLine(r, "Level2=3")) << r.output;
    EXPECT_TRUE(HasLine(r, "Level1=")) << r.output;

    // Refused even though the run above saved level 3 for episode 2: the level must be on the same
    // command line.
    const auto bad = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--episode", "2"});
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    const auto outOfRange = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--level", "17"});
    EXPECT_EQ(outOfRange.exitCode, 2) << outOfRange.output;
}

}  // namespace
