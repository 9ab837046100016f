#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Level 6 with seed 1: a second after the level shows, the placer puts two food boxes out (the
// TV room's and the closet's). The player takes the TV-room box from the coffee table, opens the
// closet and takes the box from its shelf; each room's check logs the box, and the last one opens
// the hide stage, whose tease tosses an empty box from the player's camera.
TEST(FoodBoxScenario, LevelSixPlacesTwoBoxesChecksThemAndTossesTheTease) {
    TempDir dir("foodbox-l6");
    const std::string script = dir.File("boxes.txt",
                                        "0.3 tap HUD/LevelObjectiveScreen/ObjectiveBox/OkButton\n"
                                        "on \"objective closed\" walkto 7.5 -5.4\n"
                                        "on \"walkto reached (7.500000, -5.400000)\" tap interactionBtn\n"
                                        "on \"TVRoom:FoodBoxCollected\" walkto -0.6 8\n"
                                        "on \"walkto reached (-0.600000, 8.000000)\" tap doorOpenButton\n"
                                        "on \"input: tap doorOpenButton\" walkto -3.3 9.4\n"
                                        "on \"walkto reached (-3.300000, 9.400000)\" tap interactionBtn\n");
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "6", "--seed", "1", "--seconds", "120",
                                           "--until", "food box thrown", "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    const size_t closed = FindLine(lines, "objective closed");
    const size_t placedCloset = FindLine(lines, "event Is:: Level6:Closet:FoodBoxPlaced", closed);
    const size_t placedTv = FindLine(lines, "event Is:: Level6:TVRoom:FoodBoxPlaced", closed);
    ASSERT_LT(placedCloset, lines.size()) << r.output;
    ASSERT_LT(placedTv, lines.size()) << r.output;
    EXPECT_EQ(FindLine(lines, "FoodBoxPlaced", std::max(placedCloset, placedTv) + 1), lines.size())
        << "only two boxes are placed\n" << r.output;
    const size_t tv = FindLine(lines, "event Is:: Level6:TVRoom:FoodBoxCollected", placedTv);
    const size_t closet = FindLine(lines, "event Is:: Level6:Closet:FoodBoxCollected", tv);
    const size_t tossed = FindLine(lines, "(PlaceFoodBox): food box thrown", closet);
    ASSERT_LT(tossed, lines.size()) << r.output;
    // The first box's check did not open the stage: nothing was tossed before the second box.
    EXPECT_EQ(FindLine(lines, "food box thrown", tv), tossed);
    EXPECT_EQ(FindLine(lines, "LevelFail"), lines.size()) << r.output;
}

}  // namespace
