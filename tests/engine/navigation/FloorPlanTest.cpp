/*
 * Checks the text format that lists boxes, waypoints, triggers and a player segment, from parsing
 * to a baked navigation mesh. The first two tests feed strings to FloorPlan::Parse and look at the
 * filled plan or at the error text. The last one loads a shared plan from disk with
 * FloorPlan::Load, bakes its StaticGeometry into a NavMesh and asks for paths around the loop of
 * waypoints.
 */
#include "engine/navigation/FloorPlan.h"

#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

TEST(FloorPlan, ReadsEveryKindOfLine) {
    const char* text =
        "# a comment\n"
        "box 20.000 -0.100 15.000 41.000 0.200 31.000 floor\n"
        "\n"
        "box 1 1.3 0 2 2.6 0.2 wall\n"
        "box 3 0.4 3 1 0.8 1 prop\n"
        "wp 4 0 6.5\n"
        "trig 4 1 12.2 1.5 2 1.2\n"
        "player 2 15 38 15\n";
    FloorPlan plan;
    std::string error;
    ASSERT_TRUE(FloorPlan::Parse(text, "plan.txt", plan, error)) << error;
    ASSERT_EQ(plan.boxes.size(), 3u);
    EXPECT_EQ(plan.boxes[0].centre, glm::vec3(20.0f, -0.1f, 15.0f));
    EXPECT_EQ(plan.boxes[0].size, glm::vec3(41.0f, 0.2f, 31.0f));
    EXPECT_EQ(plan.boxes[0].kind, FloorPlanBoxKind::Floor);
    EXPECT_EQ(plan.boxes[1].kind, FloorPlanBoxKind::Wall);
    EXPECT_EQ(plan.boxes[2].kind, FloorPlanBoxKind::Prop);
    ASSERT_EQ(plan.waypoints.size(), 1u);
    EXPECT_EQ(plan.waypoints[0], glm::vec3(4.0f, 0.0f, 6.5f));
    ASSERT_EQ(plan.triggers.size(), 1u);
    EXPECT_EQ(plan.triggers[0].size, glm::vec3(1.5f, 2.0f, 1.2f));
    ASSERT_TRUE(plan.hasPlayerSegment);
    EXPECT_EQ(plan.playerStart, glm::vec2(2.0f, 15.0f));
    EXPECT_EQ(plan.playerEnd, glm::vec2(38.0f, 15.0f));
    // A box gives 12 triangles, two for each of its six faces, so three boxes make 36. The trigger
    // adds none, though it has a size as well.
    EXPECT_EQ(plan.StaticGeometry().TriangleCount(), 3u * 12u);
}

TEST(FloorPlan, ABadLineNamesItsPlaceAndLeavesThePlanEmpty) {
    struct Case {
        const char* line;
        const char* errorPart;
    };
    const Case cases[] = {
        {"box 1 2 3 4 5 floor", "expected 'box"},
        {"box 1 2 3 4 5 6 roof", "'roof'"},
        {"box 1 2 3 0 5 6 wall", "size must be positive"},
        {"wp 1 2", "expected 'wp"},
        {"wp 1 2 3 4", "expected 'wp"},
        {"trig 1 2 3 x 5 6", "expected 'trig"},
        {"player 1 2 3", "expected 'player"},
        {"door 1 2 3", "unknown item 'door'"},
    };
    for (const Case& c : cases) {
        FloorPlan plan;
        std::string error;
        // The bad line comes third, after a good waypoint and a blank line. The expected number 3
        // shows that blank lines are counted, and the empty waypoint list shows that items read
        // before the failure are dropped.
        const std::string text = std::string("wp 0 0 0\n\n") + c.line + "\n";
        EXPECT_FALSE(FloorPlan::Parse(text, "plan.txt", plan, error)) << c.line;
        EXPECT_NE(error.find("plan.txt:3: "), std::string::npos) << c.line << ": " << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.line << ": " << error;
        EXPECT_TRUE(plan.waypoints.empty()) << c.line;
    }
}

TEST(FloorPlan, SharedBenchPlanBakesAndConnectsEveryWaypoint) {
    const std::string path = HH_SOURCE_DIR "/../shared/bench/level10.txt";
    // The plan lies outside the source directory, so a checkout without it skips the test instead
    // of failing.
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << path << " is not present";
    }
    FloorPlan plan;
    std::string error;
    ASSERT_TRUE(FloorPlan::Load(path, plan, error)) << error;
    EXPECT_EQ(plan.boxes.size(), 256u);
    EXPECT_EQ(plan.waypoints.size(), 6u);
    EXPECT_EQ(plan.triggers.size(), 30u);
    EXPECT_TRUE(plan.hasPlayerSegment);

    NavMesh mesh;
    ASSERT_TRUE(mesh.Bake(plan.StaticGeometry(), NavMeshBuildSettings{}, error)) << error;
    for (std::size_t i = 0; i < plan.waypoints.size(); ++i) {
        const glm::vec3& from = plan.waypoints[i];
        // The modulo closes the loop: with six waypoints the last leg runs from 5 back to 0.
        const glm::vec3& to = plan.waypoints[(i + 1) % plan.waypoints.size()];
        NavPath path;
        EXPECT_EQ(mesh.FindPath(from, to, path), NavPathStatus::Complete) << "waypoint " << i;
        // A path cannot be shorter than the straight line between its ends; 0.05 allows for small
        // differences there.
        EXPECT_GE(path.Length(), glm::distance(from, to) - 0.05f) << "waypoint " << i;
    }
}

}  // namespace
}  // namespace engine
