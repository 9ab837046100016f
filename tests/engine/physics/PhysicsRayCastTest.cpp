/*
 * Casts rays straight into a PhysicsWorld and checks the collider, distance, point and normal that
 * come back. RayScene lines up colliders along +x so that layer mask, length limit, trigger flag
 * and starting inside a collider each change which one is hit first. No test here calls Step:
 * colliders must be visible to rays as soon as they are created, and changes to them must count
 * from the next cast.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Layer numbers are bit positions: a mask selects layer 8 with 1u << 8, not with the number
// itself.
constexpr int kHouseLayer = 8;
constexpr int kPlayerLayer = 9;

ColliderId AddBox(PhysicsWorld& world, const glm::vec3& position, const glm::vec3& size, int layer,
                  bool trigger = false) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(glm::vec3(0.0f), size);
    desc.pose.position = position;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return world.CreateCollider(desc);
}

// Along +x from the origin: the eye's own sphere (contains the origin), a trigger zone at 2,
// a "House" wall at 5 (front face at 4.5), the player box at 8 (front face at 7.5), and an
// "Ignore Raycast" box at 12 (front face at 11.5).
struct RayScene {
    PhysicsWorld world;
    ColliderId eye;
    ColliderId zone;
    ColliderId wall;
    ColliderId player;
    ColliderId ignored;

    RayScene() {
        // Radius 0.5 around the point where the rays start, so they begin inside it. A ray must
        // pass the collider that holds its origin, or every cast in this scene would end at
        // distance 0.
        ColliderDesc sphere;
        sphere.shape = ColliderShape::Sphere(glm::vec3(0.0f), 0.5f);
        eye = world.CreateCollider(sphere);
        zone = AddBox(world, {2.0f, 0.0f, 0.0f}, glm::vec3(1.0f), kDefaultLayer, true);
        wall = AddBox(world, {5.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f}, kHouseLayer);
        player = AddBox(world, {8.0f, 0.0f, 0.0f}, glm::vec3(1.0f), kPlayerLayer);
        ignored = AddBox(world, {12.0f, 0.0f, 0.0f}, glm::vec3(1.0f), kIgnoreRaycastLayer);
    }
};

TEST(PhysicsRayCast, NearestHitHonoursMaskLengthTriggersAndTheOriginsCollider) {
    const std::uint32_t house = 1u << kHouseLayer;
    const std::uint32_t player = 1u << kPlayerLayer;
    struct Expect {
        std::string name;
        glm::vec3 direction;
        float maxDistance;
        std::uint32_t mask;
        // A pointer to a member lets the table name a collider before any scene exists; it is
        // resolved with scene.*c.hit. Null means that no hit is expected, and the distance is then
        // not read.
        ColliderId RayScene::*hit;
        float distance;
    };
    // The limit of 4.4 stops just short of the wall's face at 4.5. In the last row only the eye
    // lies on that side, and the ray starts inside it, so even all layers give nothing.
    const std::vector<Expect> cases = {
        {"default mask: the wall blocks; the trigger and the eye are passed", {1, 0, 0}, kInfiniteDistance,
         kDefaultRayMask, &RayScene::wall, 4.5f},
        {"direction length does not matter", {25, 0, 0}, 100.0f, kDefaultRayMask, &RayScene::wall, 4.5f},
        {"too short to reach the wall", {1, 0, 0}, 4.4f, kDefaultRayMask, nullptr, 0.0f},
        {"mask without the house sees the player", {1, 0, 0}, 100.0f, kAllLayers & ~house, &RayScene::player, 7.5f},
        {"house and player mask stops at the wall", {1, 0, 0}, 100.0f, house | player, &RayScene::wall, 4.5f},
        {"ignore-raycast layer is skipped by default", {1, 0, 0}, 100.0f, kDefaultRayMask & ~(house | player),
         nullptr, 0.0f},
        {"an explicit mask still reaches the ignore-raycast layer", {1, 0, 0}, 100.0f,
         1u << kIgnoreRaycastLayer, &RayScene::ignored, 11.5f},
        {"nothing the other way", {-1, 0, 0}, kInfiniteDistance, kAllLayers, nullptr, 0.0f},
    };
    LogCapture log;
    // One scene serves all the rows, because they only cast and change nothing.
    RayScene scene;
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit = scene.world.RayCast(glm::vec3(0.0f), c.direction, c.maxDistance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, scene.*c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray runs along x from 0, so the hit's x equals its distance whatever the length of
        // the direction. The normal points back towards the origin.
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(PhysicsRayCast, DisabledCollidersAndRunTimeChangesApply) {
    RayScene scene;
    PhysicsWorld& world = scene.world;
    world.SetColliderEnabled(scene.wall, false);
    auto hit = world.RayCast(glm::vec3(0.0f), {1, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, scene.player);

    world.SetColliderTrigger(scene.zone, false);  // made solid: now it blocks
    hit = world.RayCast(glm::vec3(0.0f), {1, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, scene.zone);
    // Centre 2 minus half of the 1 m size.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);

    // The zone stays solid but leaves the default mask, so the next default cast passes it and
    // reaches the player again.
    world.SetColliderLayer(scene.zone, kIgnoreRaycastLayer);
    hit = world.RayCast(glm::vec3(0.0f), {1, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, scene.player);

    const std::vector<RayHit> all = world.RayCastAll(glm::vec3(0.0f), {1, 0, 0}, kInfiniteDistance, kAllLayers);
    // Three of five: the wall is still disabled and the eye contains the origin. The assert ends
    // the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, scene.zone);
    EXPECT_EQ(all[1].collider, scene.player);
    EXPECT_EQ(all[2].collider, scene.ignored);
}

TEST(PhysicsRayCast, FarRotatedAndScaledTargets) {
    PhysicsWorld world;
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(1.0f));
    desc.pose.position = {0.0f, 0.0f, 1000.0f};
    desc.pose.scale = {2.0f, 2.0f, 2.0f};  // 2 m cube from y = 0 to 2, front face at z = 999
    const ColliderId far = world.CreateCollider(desc);
    // Scale must act on the shape's centre as well as on its size. Unscaled, the cube would end at
    // y = 1 and this ray at 1.5 would miss; the ray at 2.5 passes above the scaled top.
    auto hit = world.RayCast({0.0f, 1.5f, 0.0f}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, far);
    EXPECT_NEAR(hit->distance, 999.0f, 0.01f);
    EXPECT_FALSE(world.RayCast({0.0f, 2.5f, 0.0f}, {0, 0, 1}).has_value());

    desc.shape = ColliderShape::Box(glm::vec3(0.0f), {4.0f, 1.0f, 1.0f});
    // The description is reused, so the pose is reset first; otherwise the scale of 2 would carry
    // over to this box.
    desc.pose = Pose{};
    desc.pose.position = {0.0f, 0.0f, 10.0f};
    desc.pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // long side now along z
    const ColliderId turned = world.CreateCollider(desc);
    hit = world.RayCast(glm::vec3(0.0f), {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, turned);
    // Half the long side now faces the ray: 10 - 2 = 8, where the unturned box would give 9.5. The
    // first cube is still in the world, but much farther away.
    EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
