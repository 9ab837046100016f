#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFall = 9.8f * kFrame;  // the fixed downward step the game applies each frame
constexpr float kSkin = 0.08f;

ContactEvent Event(ContactEventType type, ColliderId a, ColliderId b) {
    return {type, std::min(a, b), std::max(a, b)};
}

// A floor whose top is at y = 0 and a player-sized capsule with its pivot at the feet.
struct CharacterScene {
    PhysicsWorld world;
    ColliderId floor;
    BodyId player;

    explicit CharacterScene(const glm::vec3& start, float radius = 0.3f) {
        floor = AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        CharacterDesc desc;
        desc.radius = radius;
        desc.height = 1.8f;
        desc.centre = {0.0f, 0.9f, 0.0f};
        desc.skinWidth = kSkin;
        desc.position = start;
        player = world.CreateCharacter(desc);
    }

    ColliderId AddBox(const glm::vec3& position, const glm::vec3& size,
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0), bool trigger = false) {
        ColliderDesc desc;
        desc.shape = ColliderShape::Box(glm::vec3(0.0f), size);
        desc.pose.position = position;
        desc.pose.rotation = rotation;
        desc.isTrigger = trigger;
        return world.CreateCollider(desc);
    }

    // One game frame: walk at `speed` along `direction` plus the fixed fall, then physics.
    CharacterMoveResult Frame(const glm::vec3& direction, float speed) {
        glm::vec3 step = direction * (speed * kFrame);
        step.y = -kFall;
        const CharacterMoveResult result = world.MoveCharacter(player, step);
        world.Step();
        return result;
    }
    glm::vec3 Position() const { return world.GetBodyPosition(player); }
};

TEST(CharacterMover, RestsOnTheFloorWithoutJitterOrDrift) {
    LogCapture log;
    CharacterScene scene({0.0f, 1.0f, 0.0f});
    float previousY = scene.Position().y;
    for (int frame = 0; frame < 60; ++frame) {
        scene.Frame(glm::vec3(0.0f), 0.0f);
        const float y = scene.Position().y;
        EXPECT_GE(previousY - y, -1e-6f) << "never pushed up while falling, frame " << frame;
        EXPECT_LE(previousY - y, kFall + 1e-4f) << "falls at the fixed rate, frame " << frame;
        previousY = y;
    }
    EXPECT_TRUE(scene.world.IsCharacterGrounded(scene.player));
    const glm::vec3 rest = scene.Position();
    EXPECT_NEAR(rest.y, kSkin, 2e-3f) << "stands a skin width above the floor";
    for (int frame = 0; frame < 600; ++frame) {
        const CharacterMoveResult result = scene.Frame(glm::vec3(0.0f), 0.0f);
        ASSERT_TRUE(result.grounded) << "frame " << frame;
        ASSERT_EQ(result.position, rest) << "frame " << frame;
    }

    scene.world.SetBodyPose(scene.player, {3.0f, 2.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(scene.Position(), glm::vec3(3.0f, 2.0f, 0.0f)) << "a teleport applies at once";
    const CharacterMoveResult result = scene.Frame(glm::vec3(0.0f), 0.0f);
    EXPECT_NEAR(result.position.y, 2.0f - kFall, 1e-5f) << "and the next move starts there";
    EXPECT_FALSE(result.grounded);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(CharacterMover, SlidesAlongAWallItWalksIntoAtAnAngle) {
    CharacterScene scene({0.0f, kSkin, 0.0f});
    scene.AddBox({1.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f});  // wall face at x = 1
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f));
    for (int frame = 0; frame < 120; ++frame) {
        scene.Frame(diagonal, 3.0f);
        ASSERT_LE(scene.Position().x, 1.0f - 0.3f - kSkin + 1e-3f) << "never enters the wall, frame " << frame;
    }
    const glm::vec3 end = scene.Position();
    EXPECT_NEAR(end.x, 1.0f - 0.3f - kSkin, 2e-3f) << "pressed against the wall";
    // 2 s at 3 m/s: about 2.1 m of it along z before the wall is reached and all 2.1 m/s of
    // the along-wall share after, so close to 4.2 m in total.
    EXPECT_GT(end.z, 4.0f);
    EXPECT_NEAR(end.y, kSkin, 2e-3f);
}

// Horizontal distance from `point` to the footprint of an axis-aligned box.
float DistanceToFootprint(const glm::vec3& point, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    const float dx = std::max({boxMin.x - point.x, 0.0f, point.x - boxMax.x});
    const float dz = std::max({boxMin.z - point.z, 0.0f, point.z - boxMax.z});
    return std::sqrt(dx * dx + dz * dz);
}

TEST(CharacterMover, SlidesRoundABoxEdgeThatOverlapsItsPath) {
    // A player-sized capsule walks past the near vertical edge of a box on a line that passes the
    // edge closer than the capsule radius, at house coordinates (about 10 m out, where rounding
    // in the slide direction is largest). A prop above the step offset and a full-height wall
    // must both be slid round, never climbed or stopped at.
    constexpr float kRadius = 0.35f;
    constexpr float kSpeed = 1.2f;
    const glm::vec3 edge(10.0f, 0.0f, 14.6f);  // the box lies at larger x and smaller z
    struct Case {
        float overlap;       // how far the capsule's path reaches into the box
        float angleDegrees;  // heading: 0 along +x, positive turns away from the box, negative toward it
        float boxHeight;
    };
    std::vector<Case> cases;
    for (float height : {0.63f, 2.0f}) {
        for (float overlap : {0.01f, 0.03f, 0.1f, 0.2f, 0.3f}) {
            for (float angle : {-20.0f, 0.0f, 20.0f, 40.0f}) {
                cases.push_back({overlap, angle, height});
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("overlap " + std::to_string(c.overlap) + " m, heading " + std::to_string(c.angleDegrees) +
                     " degrees, box " + std::to_string(c.boxHeight) + " m high");
        const float angle = glm::radians(c.angleDegrees);
        const glm::vec3 heading(std::cos(angle), 0.0f, std::sin(angle));
        const glm::vec3 side(-std::sin(angle), 0.0f, std::cos(angle));  // from the edge toward the path
        const glm::vec3 closest = edge + side * (kRadius - c.overlap);
        CharacterScene scene(closest - heading * 1.5f + glm::vec3(0.0f, kSkin, 0.0f), kRadius);
        const glm::vec3 boxMin = edge - glm::vec3(0.0f, 0.0f, 0.3f);
        const glm::vec3 boxMax = edge + glm::vec3(0.7f, c.boxHeight, 0.0f);
        scene.AddBox((boxMin + boxMax) * 0.5f, boxMax - boxMin);

        // 4 m of walking: the 1.5 m to the edge and the 0.7 m box, slowed by sliding, and spare.
        const int frames = static_cast<int>(4.0f / (kSpeed * kFrame));
        [&] {
            for (int frame = 0; frame < frames && scene.Position().x <= boxMax.x + 0.1f; ++frame) {
                scene.Frame(heading, kSpeed);
                const glm::vec3 at = scene.Position();
                // The box's collision margin rounds its edges, so only half the skin is promised.
                ASSERT_GE(DistanceToFootprint(at, boxMin, boxMax), kRadius + 0.5f * kSkin)
                    << "never enters the box, frame " << frame << " at " << at.x << ", " << at.z;
                ASSERT_NEAR(at.y, kSkin, 2e-3f) << "neither climbs nor sinks, frame " << frame;
            }
            const glm::vec3 end = scene.Position();
            EXPECT_GT(end.x, boxMax.x + 0.1f) << "got past the box, stopped at " << end.x << ", " << end.z;
            EXPECT_TRUE(scene.world.IsCharacterGrounded(scene.player));
        }();
    }
}

TEST(CharacterMover, SlidesDownSteepSlopesToTheFloor) {
    constexpr float kRadius = 0.35f;
    const glm::vec3 foot(11.0f, 0.0f, 10.0f);  // house coordinates, as above
    for (float degrees : {50.0f, 60.0f, 70.0f, 80.0f}) {
        SCOPED_TRACE(std::to_string(degrees) + " degrees");
        // A plank rising along +x from `foot`, too steep to stand on; the capsule drops onto it.
        const float angle = glm::radians(degrees);
        const glm::quat tilt = glm::angleAxis(angle, glm::vec3(0, 0, 1));
        const float above = 0.8f * std::tan(angle) + (kRadius + kSkin) / std::cos(angle);
        CharacterScene scene(foot + glm::vec3(0.8f, above, 0.0f), kRadius);
        scene.AddBox(foot + tilt * glm::vec3(4.0f, -0.5f, 0.0f), {8.0f, 1.0f, 4.0f}, tilt);
        for (int frame = 0; frame < 300; ++frame) {
            scene.Frame(glm::vec3(0.0f), 0.0f);
        }
        const glm::vec3 end = scene.Position();
        EXPECT_NEAR(end.y, kSkin, 2e-3f) << "on the floor, not hanging on the slope at " << end.x;
        EXPECT_LT(end.x, foot.x) << "in front of the slope";
        EXPECT_TRUE(scene.world.IsCharacterGrounded(scene.player));
    }
}

TEST(CharacterMover, WalksThroughADoorwayWhoseLintelIsLowerThanTheStepLift) {
    // A 1.8 m capsule lifted by its step offset would reach 2.2 m lintels; the lift must give way
    // to an unlifted walk rather than stop the capsule at the doorway.
    for (float stepOffset : {0.2f, 0.35f, 0.5f}) {
        SCOPED_TRACE(stepOffset);
        CharacterScene scene({0.0f, kSkin, 0.0f});
        scene.world.SetCharacterSettings(scene.player, stepOffset, 45.0f, kSkin);
        scene.AddBox({3.1f, 1.5f, -2.1f}, {0.2f, 3.0f, 3.0f});  // wall south of the opening z -0.6..0.6
        scene.AddBox({3.1f, 1.5f, 2.1f}, {0.2f, 3.0f, 3.0f});   // wall north of it
        scene.AddBox({3.1f, 2.6f, 0.0f}, {0.2f, 0.8f, 1.2f});   // lintel from 2.2 m up
        for (int frame = 0; frame < 180; ++frame) scene.Frame({1.0f, 0.0f, 0.0f}, 3.0f);
        EXPECT_GT(scene.Position().x, 5.0f) << "through the doorway";
        EXPECT_NEAR(scene.Position().y, kSkin, 2e-3f);
    }
}

TEST(CharacterMover, WalksDownAStepFallingAtTheFixedRate) {
    CharacterScene scene({-1.0f, 0.2f + kSkin, 0.0f});
    scene.AddBox({-5.0f, 0.1f, 0.0f}, {10.0f, 0.2f, 4.0f});  // upper level for x < 0, top at 0.2
    float previousY = scene.Position().y;
    float lowest = previousY;
    for (int frame = 0; frame < 90; ++frame) {
        const CharacterMoveResult result = scene.Frame({1.0f, 0.0f, 0.0f}, 2.0f);
        const float y = result.position.y;
        ASSERT_LE(previousY - y, kFall + 1e-4f) << "no faster than the fixed fall, frame " << frame;
        ASSERT_GE(previousY - y, -1e-4f) << "no bounce, frame " << frame;
        lowest = std::min(lowest, y);
        previousY = y;
    }
    EXPECT_GT(scene.Position().x, 1.5f);
    EXPECT_NEAR(scene.Position().y, kSkin, 2e-3f) << "on the lower floor";
    EXPECT_GE(lowest, kSkin - 2e-3f) << "never sank into it";
    EXPECT_TRUE(scene.world.IsCharacterGrounded(scene.player));
}

TEST(CharacterMover, ClimbsStepsAndGentleSlopesButNotWallsOrSteepSlopes) {
    struct Case {
        std::string name;
        float stepHeight;    // a box step in front of the player, or
        float slopeDegrees;  // a ramp rising along +x
        bool climbs;
    };
    const std::vector<Case> cases = {
        {"a 0.2 step is climbed", 0.2f, 0.0f, true},
        {"a 0.29 step is climbed", 0.29f, 0.0f, true},
        {"a 0.5 step blocks", 0.5f, 0.0f, false},
        {"a 30 degree slope is walked up", 0.0f, 30.0f, true},
        {"a 60 degree slope blocks", 0.0f, 60.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterScene scene({0.0f, kSkin, 0.0f});
        if (c.stepHeight > 0.0f) {
            scene.AddBox({7.0f, c.stepHeight * 0.5f, 0.0f}, {10.0f, c.stepHeight, 4.0f});  // face at x = 2
        } else {
            // A long thin plank tilted about z, its lower end buried in the floor at x = 1.
            const float angle = glm::radians(c.slopeDegrees);
            const glm::quat tilt = glm::angleAxis(angle, glm::vec3(0, 0, 1));
            const glm::vec3 centre = glm::vec3(1.0f, 0.0f, 0.0f) + tilt * glm::vec3(4.0f, -0.5f, 0.0f);
            scene.AddBox(centre, {8.0f, 1.0f, 4.0f}, tilt);
        }
        for (int frame = 0; frame < 90; ++frame) {
            scene.Frame({1.0f, 0.0f, 0.0f}, 3.0f);
        }
        const glm::vec3 end = scene.Position();
        if (c.climbs) {
            EXPECT_GT(end.x, 2.5f);
            EXPECT_GT(end.y, 0.15f);
            EXPECT_TRUE(scene.world.IsCharacterGrounded(scene.player));
        } else {
            EXPECT_LT(end.x, 2.0f);
            EXPECT_LT(end.y, 0.1f + kSkin) << "not lifted onto it";
        }
    }
}

TEST(CharacterMover, PassesThroughTriggersAndBumpsOncePerContact) {
    CharacterScene scene({0.0f, kSkin, 0.0f});
    const ColliderId zone = scene.AddBox({1.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f}, glm::quat(1, 0, 0, 0), true);
    const ColliderId wall = scene.AddBox({4.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f});  // face at x = 4
    const ColliderId capsule = scene.world.CharacterCollider(scene.player);

    std::vector<ContactEvent> seen;
    auto walk = [&](float direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame({direction, 0.0f, 0.0f}, 3.0f);
            for (const ContactEvent& e : scene.world.Events()) {
                seen.push_back(e);
            }
        }
    };
    walk(1.0f, 120);  // through the zone, then pushing on the wall for a second
    const std::vector<ContactEvent> expected = {
        Event(ContactEventType::CollisionBegin, scene.floor, capsule),
        Event(ContactEventType::TriggerEnter, zone, capsule),
        Event(ContactEventType::TriggerLeave, zone, capsule),
        Event(ContactEventType::CollisionBegin, wall, capsule),
    };
    EXPECT_EQ(seen, expected);
    EXPECT_NEAR(scene.Position().x, 4.0f - 0.3f - kSkin, 2e-3f);

    seen.clear();
    walk(-1.0f, 10);
    walk(1.0f, 30);
    EXPECT_EQ(seen, std::vector<ContactEvent>{Event(ContactEventType::CollisionBegin, wall, capsule)})
        << "backing off and bumping again is a new contact";
}

TEST(CharacterMover, IgnoresItsOwnCollidersAndIsPushedOutByAKinematicDoor) {
    CharacterScene scene({0.0f, kSkin, 0.0f});
    // A solid box on the player's own body, always just in front of the capsule.
    ColliderDesc own;
    own.shape = ColliderShape::Box(glm::vec3(0.0f), glm::vec3(0.3f));
    own.pose.position = {0.6f, 0.5f, 0.0f};
    own.body = scene.player;
    static_cast<void>(scene.world.CreateCollider(own));
    // A solid box carried by the player (on its own body, like a held tool) in front of it.
    BodyDesc held;
    held.isKinematic = true;
    const BodyId tool = scene.world.CreateBody(held);
    ColliderDesc toolBox;
    toolBox.shape = ColliderShape::Box(glm::vec3(0.0f), glm::vec3(0.3f));
    toolBox.pose.position = {0.5f, 1.0f, 0.0f};
    toolBox.body = tool;
    static_cast<void>(scene.world.CreateCollider(toolBox));
    scene.world.SetCharacterIgnoresBody(scene.player, tool, true);
    for (int frame = 0; frame < 30; ++frame) {
        scene.Frame({1.0f, 0.0f, 0.0f}, 3.0f);
    }
    EXPECT_GT(scene.Position().x, 1.4f) << "not blocked by what it carries";

    BodyDesc doorDesc;
    doorDesc.isKinematic = true;
    doorDesc.position = {3.0f, 1.0f, 0.0f};
    const BodyId door = scene.world.CreateBody(doorDesc);
    ColliderDesc leaf;
    leaf.shape = ColliderShape::Box(glm::vec3(0.0f), {0.2f, 2.0f, 2.0f});
    leaf.pose.position = doorDesc.position;
    leaf.body = door;
    static_cast<void>(scene.world.CreateCollider(leaf));
    const float x = scene.Position().x;
    scene.world.SetBodyPose(door, {x + 0.2f, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0));  // swings into the player
    scene.Frame(glm::vec3(0.0f), 0.0f);
    EXPECT_LT(scene.Position().x, x + 0.2f - 0.1f - 0.3f + 1e-3f) << "pushed clear of the leaf";
    EXPECT_NEAR(scene.Position().y, kSkin, 2e-3f);
}

}  // namespace
}  // namespace engine
