#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

const std::string kRoute = std::string(HH_SOURCE_DIR) + "/tests/scenarios/routes/explore.txt";

// Script lines that wait for a piece of the house to answer the player ("then until ...").
int UntilLines(const std::string& path) {
    std::ifstream in(path);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("then until ", 0) == 0) ++count;
    return count;
}

// The explore episode from the menu, walked through by its route: the tip cards, the interior
// shown again, the player's line by the front door, the portrait's eyes, the kitchen and dining
// doors open from the start, the donut plate, the pool table's balls, the spray can and its
// cloud, the air-conditioner, the diary opened and closed, the toy chest, the trapdoor stair (its
// hatch open too), the rose the butler takes, and the ghost girl who calls the guests and drops
// her locket; then Home leads back to the menu. Each step of the route waits for its answer (a
// walk that gives up warns), so the route reaches Home only when every one came.
TEST(ExploreRoutesScenario, EveryPieceOfTheExploreEpisodeAnswersThePlayer) {
    TempDir dir("explore-route");
    const auto r = RunProcess(HH_SIM_BIN, {"--data-dir", dir.path(), "--input", kRoute, "--seconds", "150"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    int met = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
        if (line.find("input: until met") != std::string::npos) ++met;
    }
    const int waits = UntilLines(kRoute);
    ASSERT_GT(waits, 20);
    EXPECT_EQ(met, waits) << r.output;

    std::size_t at = FindLine(lines, "LevelSpawner: level 1 of episode 2");
    for (const char* answer : {"(PlayAnimOnVisible): seen, /Explore(Clone)/Portrait/Eyes moves",
                               "(DonutCollection): the butler speaks up", "(ACBreak): /Explore(Clone)/ACUnit tilts",
                               "(MoveChest): /Explore(Clone)/ChestLid opens", "event Is:: Level1:PickRose",
                               "(GiveRose): takes the rose", "input: click GhostGirl",
                               "input: tap HUD/PauseScreen/HomeButton", "event Is:: MainMenu"}) {
        at = FindLine(lines, answer, at);
        ASSERT_LT(at, lines.size()) << "missing, in order: " << answer << "\n" << r.output;
    }
}

}  // namespace
