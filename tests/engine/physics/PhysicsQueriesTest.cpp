/*
 * Casts rays and taps into a scene of game objects and checks which object answers, and how far
 * away. The fixture supplies the scene, the stepping and the physics system; each test places
 * objects along the z axis, runs a step, and then queries. Layers, triggers, inactive objects and
 * transforms are set on the game objects, so these tests also cover the way such settings reach
 * the physics queries. For taps the answer is checked twice, in the returned hit and in the trace
 * left by the recorders.
 */
#include "engine/core/Layers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <functional>
#include <optional>
#include <tuple>

using namespace engine;
using physics_test::ContactRecorder;

namespace {

// Along +z from the origin: a trigger zone (never hit), a box on "Ignore Raycast", a wall on
// "House", then the target on "Player".
class RaycastLayersTest : public physics_test::PhysicsSceneFixture {
protected:
    void SetUp() override {
        PhysicsSceneFixture::SetUp();
        Place("Zone", 2.0f, "Default", true);
        Place("Ignored", 4.0f, "Ignore Raycast", false);
        Place("Wall", 6.0f, "House", false);
        Place("Target", 8.0f, "Player", false);
        Steps(1);
    }

    void Place(const std::string& name, float z, const std::string& layer, bool trigger) {
        GameObject* object = Make(name, glm::vec3(0.0f, 0.0f, z));
        object->SetLayer(Layers::NameToLayer(layer));
        AddBox(object, glm::vec3(1.0f), trigger);
    }

    // The direction is 2 long, yet maxDistance must count in world units. With a limit of 5 the
    // wall's face at 5.5 is out of reach; if the limit were multiplied by the direction, the ray
    // would run to 10 and hit it.
    std::string FirstHit(std::uint32_t mask, float maxDistance = kInfiniteDistance) {
        const auto hit = physics_->Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 2.0f), maxDistance, mask);
        return hit ? hit->collider->name() : "none";
    }
};

TEST_F(RaycastLayersTest, MaskDecidesWhatBlocksTheRay) {
    struct Row {
        std::uint32_t mask;
        float maxDistance;
        const char* expected;
    };
    // Boxes are 1 m deep, so the faces are at 3.5, 5.5 and 7.5. A box outside the mask does not
    // block: "Player" alone sees the target through the wall. Even with all layers the first hit
    // is "Ignored", because the zone at 2 is a trigger.
    const Row rows[] = {
        {Layers::kDefaultRaycastMask, kInfiniteDistance, "Wall"},
        {Layers::GetMask({"House", "Player"}), 100.0f, "Wall"},
        {Layers::GetMask({"Player"}), 100.0f, "Target"},
        {Layers::GetMask({"Enemy"}), 100.0f, "none"},
        {Layers::kAllLayers, kInfiniteDistance, "Ignored"},
        {Layers::GetMask({"House", "Player"}), 5.0f, "none"},
    };
    for (const Row& row : rows) EXPECT_EQ(FirstHit(row.mask, row.maxDistance), row.expected) << "mask " << row.mask;
}

TEST_F(RaycastLayersTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : physics_->RaycastAll(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 100.0f,
                                                      Layers::kAllLayers)) {
        names.push_back(hit.collider->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Wall", "Target"}));
}

TEST_F(RaycastLayersTest, LayerChangesAndHiddenCollidersApplyToLaterCasts) {
    GameObject* wall = World().Find("Wall");
    ContactRecorder* probe = wall->AddComponent<ContactRecorder>();
    // "Enemy" is not in the mask used below, so the wall no longer blocks and the ray goes on to
    // the target.
    wall->SetLayer(Layers::NameToLayer("Enemy"));
    Steps(1);
    EXPECT_EQ(Physics::Raycast(*probe, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 100.0f,
                               Layers::GetMask({"House", "Player"}))
                  ->collider->name(),
              "Target");
    // No step runs between hiding the wall and the cast, so the change has to reach the queries at
    // once.
    wall->SetActive(false);
    EXPECT_EQ(FirstHit(Layers::kDefaultRaycastMask), "Target");
}

class ColliderShapeTest : public physics_test::PhysicsSceneFixture {};

// A collider on an object at z = 10, cast at from the origin along +z: centre, lossy scale,
// capsule direction and rotation decide where its near face is, for the ray and the bounds alike.
TEST_F(ColliderShapeTest, CentreScaleAndDirectionPlaceTheShape) {
    struct Row {
        const char* name;
        std::function<void(GameObject&)> build;
        // The ray starts at z = 0 with a unit direction, so one number serves as both the hit
        // distance and the lower z bound.
        float nearZ;
    };
    const Row rows[] = {
        {"box with centre", [](GameObject& o) { o.AddComponent<BoxCollider>()->SetCenter({0.0f, 0.0f, -2.0f}); }, 7.5f},
        {"box scaled", [](GameObject& o) {
             // Half the depth grows from 0.5 to 1.5, which brings the face to 10 - 1.5 = 8.5.
             o.transform().SetLocalScale({1.0f, 1.0f, 3.0f});
             o.AddComponent<BoxCollider>();
         }, 8.5f},
        {"sphere by its largest scale", [](GameObject& o) {
             // The largest factor sets the radius on all axes: 0.5 x 4 = 2, so the face is at 8.
             // Using the z factor of 2 would give 9.
             o.transform().SetLocalScale({1.0f, 4.0f, 2.0f});
             o.AddComponent<SphereCollider>();
         }, 8.0f},
        {"capsule along z", [](GameObject& o) {
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->SetHeight(4.0f);
             // Direction 2 is z and 0 is x. Along z half the height of 4 points at the ray, giving
             // 8; upright, only the radius of 0.5 does, giving 9.5.
             capsule->SetDirection(2);
         }, 8.0f},
        {"capsule along y", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetHeight(4.0f); }, 9.5f},
        {"capsule along x turned onto z", [](GameObject& o) {
             o.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->SetHeight(4.0f);
             capsule->SetDirection(0);
         }, 8.0f},
    };
    for (const Row& row : rows) {
        GameObject* object = Make(row.name, glm::vec3(0.0f, 0.0f, 10.0f));
        row.build(*object);
        Steps(1);
        const auto hit = physics_->Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
        ASSERT_TRUE(hit.has_value()) << row.name;
        EXPECT_NEAR(hit->distance, row.nearZ, 1e-3f) << row.name;
        EXPECT_NEAR(hit->collider->WorldBounds().min.z, row.nearZ, 1e-3f) << row.name;
        // All rows use the same spot in the same scene, so this object must be gone before the
        // next one is built, or it could take the next row's hit.
        World().Destroy(*object);
        Steps(1);
    }
}

// A main camera at z = -10 looking along +z over two solid boxes, with a trigger in front.
class TapTest : public physics_test::PhysicsSceneFixture {
protected:
    void SetUp() override {
        PhysicsSceneFixture::SetUp();
        GameObject* eye = Make("Eye", glm::vec3(0.0f, 0.0f, -10.0f));
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        for (const auto& [name, z, trigger] : {std::tuple{"Curtain", -5.0f, true}, std::tuple{"Near", 0.0f, false},
                                              std::tuple{"Far", 5.0f, false}}) {
            GameObject* object = Make(name, glm::vec3(0.0f, 0.0f, z));
            AddBox(object, glm::vec3(1.0f), trigger);
            // Every object has a recorder, the trigger included, so a tap delivered to the wrong
            // one would show up in the trace.
            object->AddComponent<ContactRecorder>();
        }
        Steps(1);
    }
    const glm::vec2 kCentre{640.0f, 360.0f};
};

TEST_F(TapTest, NearestSolidColliderThroughTheMainCameraGetsTheTap) {
    // A second recorder on the same object. If disabled components were told as well, "Near.Tap"
    // would appear twice.
    ContactRecorder* disabled = World().Find("Near")->AddComponent<ContactRecorder>();
    disabled->SetEnabled(false);
    const auto hit = physics_->TapAt(kCentre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name(), "Near");
    // Only the live recorder of the object hears it; nothing else does.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Near.Tap"}));

    World().Find("Near")->SetActive(false);
    // The trace must now hold only this tap, so TakeTrace has to empty it each time it is read.
    physics_->TapAt(kCentre);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Far.Tap"}));

    // A point far from the centre sends the ray past all the boxes; without a hit no recorder may
    // be called.
    EXPECT_FALSE(physics_->TapAt(glm::vec2(10.0f, 10.0f)).has_value());
    EXPECT_TRUE(TakeTrace().empty());
}

}  // namespace
