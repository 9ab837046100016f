/*
 * Drives NavAgentSystem directly, with no scene or components, over a mesh baked from two rooms
 * joined by an optional doorway. A test adds an agent, gives it a destination, which makes the
 * path at once, and then calls Update with a fixed or a deliberately long time step to see
 * position, velocity, heading and remaining distance change. The system works on the fixture's own
 * mesh, so baking that mesh again in the middle of a test changes the ground under agents that
 * already exist. Refused calls are checked through captured log warnings as well as return values.
 */
#include "engine/navigation/NavAgentSystem.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/TwoRooms.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class NavAgentSystemTest : public ::testing::Test {
protected:
    // The usual world has the doorway open; tests that need a sealed partition call Bake(false)
    // themselves.
    void SetUp() override { Bake(true); }

    // Bakes into the same mesh object that the agent system was built with, so agents meet the new
    // mesh without being told of it.
    void Bake(bool doorway) {
        std::string error;
        ASSERT_TRUE(mesh.Bake(testing::TwoRooms(doorway), NavMeshBuildSettings{}, error)) << error;
    }

    // Shared starting values, spelled out so that the distances and times expected below don't
    // depend on the defaults of NavAgentParams. Tests change single fields on their copy.
    static NavAgentParams Walker() {
        NavAgentParams params;
        params.radius = 0.35f;
        params.height = 1.8f;
        params.speed = 1.5f;
        params.acceleration = 8.0f;
        params.angularSpeed = 120.0f;
        params.stoppingDistance = 0.3f;
        return params;
    }

    // Steps until the agent halts (velocity zero after having moved) or SECONDS pass.
    void RunUntilHalted(NavAgentId id, float seconds) {
        // Velocity is also zero before the first step, so a halt counts only once the agent has
        // been seen moving. If it does not move at all, the loop runs to its time limit.
        bool moved = false;
        for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame) {
            agents.Update(kDt);
            const bool moving = glm::length(agents.Velocity(id)) > 0.0f;
            if (moved && !moving) {
                return;
            }
            moved = moved || moving;
        }
    }

    // The mesh must stay declared before the system: members are built in this order, and agents
    // is constructed from mesh.
    NavMesh mesh;
    NavAgentSystem agents{mesh};
};

TEST_F(NavAgentSystemTest, WalksThroughTheDoorwayAndHaltsAtTheStoppingDistance) {
    const NavAgentId id = agents.Add(Walker(), {2.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agents.OnMesh(id));
    const glm::vec3 destination(10.0f, 0.0f, 1.0f);
    ASSERT_TRUE(agents.SetDestination(id, destination));

    // The path exists as soon as the destination is set.
    NavPath path;
    ASSERT_EQ(mesh.FindPath(agents.Position(id), destination, path), NavPathStatus::Complete);
    // No Update has run yet, so the distance must come from the path that SetDestination made.
    EXPECT_NEAR(agents.RemainingDistance(id), path.Length(), 0.02f);

    float previousRemaining = agents.RemainingDistance(id);
    glm::vec3 previous = agents.Position(id);
    // Stays NaN if the partition is not crossed. Comparisons with NaN are false, so both doorway
    // checks below then fail.
    float crossingZ = NAN;
    int frames = 0;
    // Ends at the first zero velocity after a step, or after 20 seconds of simulated time. The
    // frames > 0 part keeps the resting start from ending the loop at once.
    while (frames < 20 * 60 && !(frames > 0 && glm::length(agents.Velocity(id)) == 0.0f)) {
        agents.Update(kDt);
        ++frames;
        const glm::vec3 now = agents.Position(id);
        EXPECT_LE(agents.RemainingDistance(id), previousRemaining + 1e-3f) << "frame " << frames;
        EXPECT_LE(glm::length(agents.Velocity(id)), 1.5f + 1e-3f) << "frame " << frames;
        // The product is zero or negative when the two positions lie on opposite sides of the
        // partition or one lies on it. The second condition prevents a division by zero in the
        // interpolation.
        if ((previous.x - testing::kPartitionX) * (now.x - testing::kPartitionX) <= 0.0f && previous.x != now.x) {
            // Finds z where the step meets the partition plane by linear interpolation. If the
            // plane lies 40% of the way from the old x to the new one, z is taken 40% of the way
            // as well.
            crossingZ = previous.z + (testing::kPartitionX - previous.x) / (now.x - previous.x) * (now.z - previous.z);
        }
        previousRemaining = agents.RemainingDistance(id);
        previous = now;
    }
    EXPECT_GT(crossingZ, testing::kDoorMinZ);
    EXPECT_LT(crossingZ, testing::kDoorMaxZ);
    // Braking halts at the stopping distance, not well short of it nor past the end.
    EXPECT_LE(agents.RemainingDistance(id), 0.3f);
    EXPECT_GT(agents.RemainingDistance(id), 0.2f);
    EXPECT_NEAR(glm::distance(agents.Position(id), destination), agents.RemainingDistance(id), 0.05f);
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
    // At 1.5 m/s with braking the ~8.8 m walk takes a little over six seconds.
    EXPECT_GT(frames * kDt, path.Length() / 1.5f - 0.3f);
    EXPECT_LT(frames * kDt, path.Length() / 1.5f + 1.5f);
    // Facing along the last leg, from the doorway toward the destination.
    const std::vector<glm::vec3>& corners = path.corners;
    // The path was queried before the walk began, so its last two corners still describe the leg
    // on which the agent arrived.
    const glm::vec3 leg = corners[corners.size() - 1] - corners[corners.size() - 2];
    // Passing x first and z second to atan2 gives a heading of 0 along +z and 90 along +x, the
    // convention used for headings in these tests.
    EXPECT_NEAR(agents.HeadingDegrees(id), glm::degrees(std::atan2(leg.x, leg.z)), 3.0f);

    // Halted agents stay put.
    const glm::vec3 halted = agents.Position(id);
    for (int i = 0; i < 30; ++i) {
        agents.Update(kDt);
    }
    EXPECT_EQ(agents.Position(id), halted);
}

TEST_F(NavAgentSystemTest, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
    Bake(false);
    const NavAgentId id = agents.Add(Walker(), {2.0f, 0.0f, 1.5f});
    ASSERT_TRUE(agents.SetDestination(id, {10.0f, 0.0f, 1.5f}));
    const glm::vec3 end = agents.PathEnd(id);
    // With the doorway closed the path ends on the near side, a little back from the partition,
    // and the bounds accept 0.1 to 0.75 m. Beyond the partition x would be larger than both.
    EXPECT_GT(end.x, testing::kPartitionX - 0.75f);
    EXPECT_LT(end.x, testing::kPartitionX - 0.1f);
    EXPECT_NEAR(end.z, 1.5f, 0.3f);
    // From z 1.5 to an end near z 1.5 nothing is in the way, so the path is as long as the
    // straight line.
    EXPECT_NEAR(agents.RemainingDistance(id), glm::distance(agents.Position(id), end), 0.02f);

    RunUntilHalted(id, 10.0f);
    EXPECT_LE(agents.RemainingDistance(id), 0.3f);
    EXPECT_LT(glm::distance(agents.Position(id), end), 0.31f);
}

TEST_F(NavAgentSystemTest, SpeedZeroStandsStillAndALowerSpeedLimitsTheVelocityAtOnce) {
    NavAgentParams still = Walker();
    still.speed = 0.0f;
    const NavAgentId frozen = agents.Add(still, {2.0f, 0.0f, 1.0f}, 30.0f);
    const NavAgentId walker = agents.Add(Walker(), {2.0f, 0.0f, 5.0f});
    ASSERT_TRUE(agents.SetDestination(frozen, {4.0f, 0.0f, 4.0f}));
    ASSERT_TRUE(agents.SetDestination(walker, {4.0f, 0.0f, 1.0f}));
    const glm::vec3 start = agents.Position(frozen);
    for (int i = 0; i < 60; ++i) {
        agents.Update(kDt);
    }
    EXPECT_EQ(agents.Position(frozen), start);
    EXPECT_EQ(agents.Velocity(frozen), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(agents.HeadingDegrees(frozen), 30.0f);
    // The agent keeps its path while standing: from (2, 1) to (4, 4) is about 3.6 m, so well over
    // 1 m is left.
    EXPECT_GT(agents.RemainingDistance(frozen), 1.0f);

    // After one second the walker is at full speed, since 1.5 m/s at 8 m/s² takes about 0.19 s,
    // and most of its 4.5 m walk is still ahead.
    ASSERT_GT(glm::length(agents.Velocity(walker)), 1.4f);
    agents.SetSpeed(walker, 0.5f);
    // No Update lies between SetSpeed and this check, so the setter itself must cut the current
    // velocity.
    EXPECT_LE(glm::length(agents.Velocity(walker)), 0.5f + 1e-5f);
    agents.SetSpeed(walker, 0.0f);
    EXPECT_EQ(agents.Velocity(walker), glm::vec3(0.0f));
    const glm::vec3 stopped = agents.Position(walker);
    agents.Update(kDt);
    EXPECT_EQ(agents.Position(walker), stopped);
}

TEST_F(NavAgentSystemTest, AutoBrakingSlowsBeforeTheEndAndWithoutItTheAgentArrivesAtFullSpeed) {
    for (const bool braking : {true, false}) {
        NavAgentParams params = Walker();
        params.autoBraking = braking;
        params.stoppingDistance = 0.0f;
        params.acceleration = 4.0f;
        const NavAgentId id = agents.Add(params, {1.0f, 0.0f, 3.0f});
        ASSERT_TRUE(agents.SetDestination(id, {5.0f, 0.0f, 3.0f}));
        // Holds the speed at the last step that ended with more than 0.1 m to go, thus just before
        // arrival and not after the final stop.
        float speedNearEnd = -1.0f;
        for (int i = 0; i < 10 * 60 && agents.RemainingDistance(id) > 0.0f; ++i) {
            agents.Update(kDt);
            if (agents.RemainingDistance(id) > 0.1f) {
                speedNearEnd = glm::length(agents.Velocity(id));
            }
        }
        // With a stopping distance of zero the agent must land exactly on the end in both modes,
        // so the loop above can wait for a remaining distance of exactly 0.
        EXPECT_EQ(agents.RemainingDistance(id), 0.0f) << "braking " << braking;
        EXPECT_NEAR(agents.Position(id).x, 5.0f, 0.02f) << "braking " << braking;
        if (braking) {
            // Stopping from 4 m/s² of braking within 0.1 m allows a speed of about sqrt(2 * 4 *
            // 0.1) = 0.89 m/s, hence the limit of 1.
            EXPECT_LT(speedNearEnd, 1.0f);
        } else {
            EXPECT_NEAR(speedNearEnd, 1.5f, 1e-3f);
        }
        agents.Remove(id);
    }
}

TEST_F(NavAgentSystemTest, ALongFrameDoesNotCarryTheAgentPastTheEnd) {
    NavAgentParams params = Walker();
    params.autoBraking = false;
    // So high that full speed is reached within the single long step; a gentle start would not
    // cover enough ground to overshoot.
    params.acceleration = 1000.0f;
    params.stoppingDistance = 0.0f;
    const NavAgentId id = agents.Add(params, {1.0f, 0.0f, 3.0f});
    ASSERT_TRUE(agents.SetDestination(id, {2.0f, 0.0f, 3.0f}));
    agents.Update(1.0f);  // 1.5 m of travel for 1 m of path
    EXPECT_NEAR(agents.Position(id).x, 2.0f, 1e-3f);
    EXPECT_EQ(agents.RemainingDistance(id), 0.0f);
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
}

TEST_F(NavAgentSystemTest, HeadingTurnsAtTheAngularSpeedOnlyWhileMoving) {
    NavAgentParams params = Walker();
    params.angularSpeed = 90.0f;
    params.acceleration = 1000.0f;  // full speed in the first frame
    const NavAgentId id = agents.Add(params, {1.0f, 0.0f, 3.0f}, 0.0f);  // facing +z
    agents.Update(0.1f);
    EXPECT_FLOAT_EQ(agents.HeadingDegrees(id), 0.0f) << "turned without moving";

    ASSERT_TRUE(agents.SetDestination(id, {5.0f, 0.0f, 3.0f}));  // along +x: heading 90
    agents.Update(0.1f);
    // 90 degrees per second over 0.1 s turns the agent by 9 degrees.
    EXPECT_NEAR(agents.HeadingDegrees(id), 9.0f, 0.01f);
    // Nine more steps make one second in all, enough for the full 90 degrees. At 1.5 m/s the agent
    // has then covered about 1.5 of its 4 m, so it is still moving and still turning.
    for (int i = 0; i < 9; ++i) {
        agents.Update(0.1f);
    }
    EXPECT_NEAR(agents.HeadingDegrees(id), 90.0f, 0.5f);
    const glm::vec3 forward = agents.Rotation(id) * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);

    // Dropping the path first leaves nothing to turn toward, so the heading set next must survive
    // the update. It is also read back as -45, not wrapped to 315.
    agents.ResetPath(id);
    agents.SetHeading(id, -45.0f);
    agents.Update(0.1f);
    EXPECT_FLOAT_EQ(agents.HeadingDegrees(id), -45.0f);
}

TEST_F(NavAgentSystemTest, RemainingDistanceIsZeroWithoutAPathAndInfiniteOffTheMesh) {
    const NavAgentId id = agents.Add(Walker(), {2.0f, 0.0f, 1.0f});
    EXPECT_EQ(agents.RemainingDistance(id), 0.0f);
    EXPECT_FALSE(agents.HasPath(id));

    const NavAgentId outside = agents.Add(Walker(), {20.0f, 0.0f, 1.0f});
    EXPECT_FALSE(agents.OnMesh(outside));
    EXPECT_EQ(agents.RemainingDistance(outside), std::numeric_limits<float>::infinity());
    // Capturing starts after both agents were added, so only the two refused calls below are
    // counted.
    LogCapture log;
    EXPECT_FALSE(agents.SetDestination(outside, {3.0f, 0.0f, 3.0f}));
    // This agent is on the mesh, but the target floats 5 m above the floor, too far to be matched
    // to it. The refusal leaves the agent without a path.
    EXPECT_FALSE(agents.SetDestination(id, {3.0f, 5.0f, 3.0f}));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    EXPECT_EQ(agents.RemainingDistance(id), 0.0f);
    EXPECT_FALSE(agents.HasPath(outside));
}

TEST_F(NavAgentSystemTest, WarpAndReAddPlaceTheAgentOnTheMeshWithNoPathAndNoVelocity) {
    const NavAgentId id = agents.Add(Walker(), {2.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agents.SetDestination(id, {10.0f, 0.0f, 1.0f}));
    for (int i = 0; i < 30; ++i) {
        agents.Update(kDt);
    }
    ASSERT_GT(glm::length(agents.Velocity(id)), 0.0f);

    // The target is 0.8 m above the floor, and the agent is set down on the mesh below it.
    EXPECT_TRUE(agents.Warp(id, {3.0f, 0.8f, 5.0f}));
    EXPECT_NEAR(agents.Position(id).x, 3.0f, 1e-4f);
    EXPECT_NEAR(agents.Position(id).y, 0.0f, 0.25f);
    EXPECT_FALSE(agents.HasPath(id));
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
    EXPECT_EQ(agents.RemainingDistance(id), 0.0f);
    // A leftover velocity or path would show here as movement.
    agents.Update(kDt);
    EXPECT_NEAR(agents.Position(id).x, 3.0f, 1e-4f);

    // Disabling and enabling, as a component does it: remove, then add at its last position.
    const glm::vec3 last = agents.Position(id);
    const NavAgentParams params = agents.Params(id);
    agents.Remove(id);
    EXPECT_FALSE(agents.Contains(id));
    const NavAgentId back = agents.Add(params, last);
    // The new agent gets a different id, so the old id, used again below, cannot reach it by
    // mistake.
    EXPECT_NE(back, id);
    EXPECT_TRUE(agents.OnMesh(back));
    EXPECT_EQ(agents.Params(back).stoppingDistance, params.stoppingDistance);
    LogCapture log;
    EXPECT_FALSE(agents.SetDestination(id, {4.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(log.Contains("no such agent"));

    // A warp that misses the mesh returns false yet still moves the agent: it stands at the exact
    // point asked for, marked as off the mesh.
    EXPECT_FALSE(agents.Warp(back, {30.0f, 0.0f, 30.0f}));
    EXPECT_FALSE(agents.OnMesh(back));
    EXPECT_EQ(agents.Position(back), glm::vec3(30.0f, 0.0f, 30.0f));
}

TEST_F(NavAgentSystemTest, RebakingTheMeshReplacesAgentsWithoutTheirOldPaths) {
    const NavAgentId id = agents.Add(Walker(), {2.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agents.SetDestination(id, {10.0f, 0.0f, 1.0f}));
    agents.Update(kDt);
    Bake(false);
    // This update is where the system meets the new mesh: the agent is placed on it again, and the
    // path made on the old one is gone.
    agents.Update(kDt);
    EXPECT_TRUE(agents.OnMesh(id));
    EXPECT_FALSE(agents.HasPath(id));
    ASSERT_TRUE(agents.SetDestination(id, {10.0f, 0.0f, 1.0f}));
    // The partition is now sealed, so the same destination gives a path that ends on the near
    // side.
    EXPECT_LT(agents.PathEnd(id).x, testing::kPartitionX);
}

}  // namespace
}  // namespace engine
