/*
 * Checks how a rigid body and its object's transform drive each other, and how an explosion force
 * changes velocity. Each test builds a small scene, advances it in steps of 0.02 s and compares
 * positions, velocities or the contact trace with values worked out by hand. A dynamic body writes
 * the transform, while a kinematic one follows it. Changes made between two steps are expected to
 * show in the next one.
 */
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <ostream>

using namespace engine;
using physics_test::ContactRecorder;

namespace {

class RigidbodyComponentTest : public physics_test::PhysicsSceneFixture {};

TEST_F(RigidbodyComponentTest, DynamicBodyFallsWritesItsTransformAndComesToRestOnTheFloor) {
    GameObject* floor = Make("Floor", glm::vec3(0.0f, -0.5f, 0.0f));
    // The box is centred at y = -0.5 and is 1 high, so its top is at y = 0 and the 1 m crate rests
    // with its centre at 0.5.
    AddBox(floor, glm::vec3(20.0f, 1.0f, 20.0f));
    floor->AddComponent<ContactRecorder>();
    GameObject* crate = Make("Crate", glm::vec3(0.0f, 5.0f, 0.0f));
    AddBox(crate, glm::vec3(1.0f));
    auto* body = crate->AddComponent<Rigidbody>();

    // Half a second of free fall: about g t^2 / 2 = 1.23 down, moving at g t = 4.9.
    Steps(25);
    EXPECT_NEAR(crate->transform().position().y, 5.0f - 1.23f, 0.1f);
    EXPECT_NEAR(body->velocity().y, -4.9f, 0.1f);
    EXPECT_TRUE(physics_test::Trace().empty());

    Steps(150);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
    // Only the floor carries a recorder, so the crate's side leaves no line. A single hit also
    // shows that a resting contact is not reported again at later steps.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Floor.Hit(Crate)"}));
}

TEST_F(RigidbodyComponentTest, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
    GameObject* lift = Make("Lift", glm::vec3(0.0f, 2.0f, 0.0f));
    AddBox(lift, glm::vec3(1.0f));
    auto* body = AddKinematic(lift);
    Steps(10);
    EXPECT_EQ(lift->transform().position(), glm::vec3(0.0f, 2.0f, 0.0f));
    lift->transform().SetPosition(glm::vec3(0.0f, 2.1f, 0.0f));
    Steps(1);
    // The velocity comes from the distance moved in one step: 0.1 / 0.02 = 5 m/s.
    EXPECT_NEAR(body->velocity().y, 0.1f / kStep, 0.01f);
}

TEST_F(RigidbodyComponentTest, BodyDetachedFromItsParentKeepsItsWorldPoseAndMovesFreely) {
    GameObject* hand = Make("Hand", glm::vec3(10.0f, 0.0f, 0.0f));
    hand->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    GameObject* bat = Make("Bat", glm::vec3(11.0f, 1.0f, 0.0f), hand);
    AddBox(bat, glm::vec3(0.2f, 1.0f, 0.2f));
    auto* body = AddKinematic(bat);
    body->SetUseGravity(false);
    Steps(2);

    // No step runs between this move and the detach, so the bat must take on its parent's shift of
    // 10 at once: x goes from 11 to 21.
    hand->transform().SetPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    bat->SetParent(nullptr);
    body->SetKinematic(false);
    body->SetVelocity(glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(bat->parent(), nullptr);
    Steps(50);

    // Where it was let go (with its hand moved away in the same frame), then one second at 1 m/s.
    const glm::vec3 p = bat->transform().position();
    EXPECT_NEAR(p.x, 21.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 1.0f, 1e-2f);
    // Moving the former parent must no longer drag the bat along.
    hand->transform().SetPosition(glm::vec3(0.0f));
    Steps(1);
    EXPECT_NEAR(bat->transform().position().x, 21.0f, 1e-3f);
}

struct ExplosionCase {
    const char* name;
    float force;
    float radius;
    float expectedVelocityX;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in its
// messages instead of raw bytes.
void PrintTo(const ExplosionCase& c, std::ostream* out) { *out << c.name; }

class ExplosionForceTest : public physics_test::PhysicsSceneFixture,
                           public testing::WithParamInterface<ExplosionCase> {};

// A 1 m box of mass 1 at x = 3: its nearest point is 2.5 from the centre at the origin, and one
// continuous step changes its velocity by force x (1 - 2.5 / radius) x 0.02.
TEST_P(ExplosionForceTest, ChangesVelocityAlongCentreToNearestPoint) {
    const ExplosionCase& c = GetParam();
    GameObject* box = Make("Box", glm::vec3(3.0f, 0.0f, 0.0f));
    AddBox(box, glm::vec3(1.0f));
    auto* body = box->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    Steps(1);
    // Force -500 with radius 10 gives -500 x 0.75 x 0.02 = -7.5. Radius 0 drops the falloff, so
    // -20 x 0.02 = -0.4, and radius 2 does not reach the nearest point at 2.5.
    body->AddExplosionForce(c.force, glm::vec3(0.0f), c.radius);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, c.expectedVelocityX, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplosionForceTest,
                         testing::Values(ExplosionCase{"NegativePulls", -500.0f, 10.0f, -7.5f},
                                         ExplosionCase{"PositivePushes", 500.0f, 10.0f, 7.5f},
                                         ExplosionCase{"RadiusZeroHasNoFalloff", -20.0f, 0.0f, -0.4f},
                                         ExplosionCase{"BeyondTheRadiusNothing", -500.0f, 2.0f, 0.0f}),
                         [](const testing::TestParamInfo<ExplosionCase>& info) { return std::string(info.param.name); });

}  // namespace
