/*
 * Runs the simulator once for each accepted --ads value and once with a bad one, judging it by
 * exit code and output.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kSim = HH_SIM_BIN;

TEST(SimRunnerAds, AcceptsEachAnswerModeAndRejectsOthersWithExitTwo) {
    TempDir data("ads");
    for (const char* mode : {"success", "fail", "nofill"}) {
        SCOPED_TRACE(mode);
        const auto r = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--ads", mode});
        EXPECT_EQ(r.exitCode, 0) << r.output;
    }
    // The output must also name the flag, so exit code 2 for some unrelated argument would not
    // pass.
    const auto bad = RunProcess(kSim, {"--scene", "Demo", "--frames", "1", "--data-dir", data.path(), "--ads", "maybe"});
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("--ads"), std::string::npos) << bad.output;
}

}  // namespace
