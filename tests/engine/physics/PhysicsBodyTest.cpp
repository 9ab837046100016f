/*
 * Drives single bodies in a bare PhysicsWorld and checks how forces, explosions, pose targets and
 * torques become velocity and position over fixed steps. Each test builds its own world, so no
 * state passes from one to the next. The order is the same throughout: create the body, give it a
 * collider, request a change, call Step, then read the body back. Expected values are worked out
 * from mass, force and kFixedStepSeconds rather than recorded from a run.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The body and the collider get the same world position, which puts the sphere's centre on the
// body's origin. A different collider position would become an offset, and forces meant for the
// centre could then spin the ball.
BodyId AddBall(PhysicsWorld& world, const glm::vec3& position, float mass, bool gravity) {
    BodyDesc desc;
    desc.position = position;
    desc.mass = mass;
    desc.useGravity = gravity;
    const BodyId body = world.CreateBody(desc);
    ColliderDesc ball;
    ball.shape = ColliderShape::Sphere(glm::vec3(0.0f), 0.5f);
    ball.pose.position = position;
    ball.body = body;
    static_cast<void>(world.CreateCollider(ball));
    return body;
}

TEST(PhysicsBodies, ForceActsOverOneStepAndImpulseAtOnce) {
    struct Case {
        std::string name;
        ForceMode mode;
        float beforeStep;  // x velocity right after the call
        float afterStep;   // and after one step
    };
    // 10 units on a 2 kg ball: a force gives 10 / 2 x 0.02 = 0.1, an impulse 10 / 2 = 5.
    const std::vector<Case> cases = {
        {"force", ForceMode::Force, 0.0f, 0.1f},
        {"impulse", ForceMode::Impulse, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId ball = AddBall(world, glm::vec3(0.0f), 2.0f, false);
        world.AddForce(ball, {10.0f, 0.0f, 0.0f}, c.mode);
        EXPECT_NEAR(world.GetLinearVelocity(ball).x, c.beforeStep, 1e-5f);
        world.Step();
        EXPECT_NEAR(world.GetLinearVelocity(ball).x, c.afterStep, 1e-5f);
        world.Step();
        EXPECT_NEAR(world.GetLinearVelocity(ball).x, c.afterStep, 1e-5f) << "a force lasts one step only";
        // Both steps must move at the new speed, so velocity has to be updated before position.
        // For the force that is 2 x 0.02 x 0.1 = 0.004; updating position first would give only
        // 0.002, outside the tolerance.
        EXPECT_NEAR(world.GetBodyPosition(ball).x, 2.0f * kFixedStepSeconds * c.afterStep, 1e-4f);
    }
}

TEST(PhysicsBodies, ExplosionForceFallsOffWithDistanceAndNegativeForcePulls) {
    struct Case {
        std::string name;
        float force;
        float radius;
        // Force x fall-off x step time, on a 1 kg ball. With radius 10 the fall-off is 1 - 0.45 =
        // 0.55, so 20 gives 11 and one 0.02 s step adds 0.22. Radius 4 ends short of the nearest
        // point at 4.5, so even a force of 500 does nothing.
        float expectedVelocityX;
    };
    // Ball centre at x = 5, radius 0.5: its nearest point is 4.5 from the centre at the origin.
    const std::vector<Case> cases = {
        {"negative force pulls, with fall-off", -20.0f, 10.0f, -20.0f * (1.0f - 4.5f / 10.0f) * kFixedStepSeconds},
        {"positive force pushes", 20.0f, 10.0f, 20.0f * (1.0f - 4.5f / 10.0f) * kFixedStepSeconds},
        {"radius 0 means no fall-off", -20.0f, 0.0f, -20.0f * kFixedStepSeconds},
        {"beyond the radius nothing", -500.0f, 4.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId ball = AddBall(world, {5.0f, 0.0f, 0.0f}, 1.0f, false);
        world.AddExplosionForce(ball, c.force, glm::vec3(0.0f), c.radius);
        world.Step();
        const glm::vec3 velocity = world.GetLinearVelocity(ball);
        EXPECT_NEAR(velocity.x, c.expectedVelocityX, 1e-5f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(world.GetAngularVelocity(ball)), 0.0f, 1e-5f) << "pushed through its centre";
    }
}

TEST(PhysicsBodies, KinematicFollowsPosesAndStartsAtRestWhenMadeDynamic) {
    LogCapture log;
    PhysicsWorld world;
    BodyDesc desc;
    desc.isKinematic = true;
    const BodyId body = world.CreateBody(desc);
    ColliderDesc box;
    box.shape = ColliderShape::Box(glm::vec3(0.0f), glm::vec3(1.0f));
    box.pose.position = {0.5f, 0.0f, 0.0f};  // offset from the body origin
    box.body = body;
    const ColliderId collider = world.CreateCollider(box);

    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    world.SetBodyPose(body, {0.0f, 2.0f, 0.0f}, turn);
    world.AddForce(body, {0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(world.GetBodyPosition(body).y, 2.0f, 1e-6f) << "kinematic bodies ignore forces and gravity";
    // Moving 2 units in one 0.02 s step reads as 100 units per second.
    EXPECT_NEAR(world.GetLinearVelocity(body).y, 2.0f / kFixedStepSeconds, 1e-2f) << "velocity of its motion";
    // A quarter turn about y takes the offset (0.5, 0, 0) to (0, 0, -0.5); the body's own move
    // adds only to y.
    const Pose pose = world.GetColliderPose(collider);
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(pose.position.z, -0.5f, 1e-5f) << "the offset turns with the body";

    // The 100 units per second from the pose move must be dropped here, or the next step would
    // launch the body instead of letting it fall from rest.
    world.SetBodyKinematic(body, false);
    EXPECT_NEAR(glm::length(world.GetLinearVelocity(body)), 0.0f, 1e-6f);
    world.Step();
    EXPECT_NEAR(world.GetLinearVelocity(body).y, -kGravityAcceleration * kFixedStepSeconds, 1e-4f);
    world.SetBodyUseGravity(body, false);
    // Switching gravity off does not take back the speed gained in the last step, so it is cleared
    // to let the next check see gravity alone.
    world.SetLinearVelocity(body, glm::vec3(0.0f));
    world.Step();
    EXPECT_NEAR(world.GetLinearVelocity(body).y, 0.0f, 1e-6f);

    world.SetBodyKinematic(body, true);
    const glm::vec3 parked = world.GetBodyPosition(body);
    // No new pose was set since the switch, so a kinematic body has to stay where it is.
    world.Step();
    EXPECT_NEAR(glm::length(world.GetBodyPosition(body) - parked), 0.0f, 1e-6f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(PhysicsBodies, RelativeTorqueTurnsAboutTheBodysOwnAxes) {
    PhysicsWorld world;
    const BodyId ball = AddBall(world, glm::vec3(0.0f), 1.0f, false);
    world.SetBodyPose(ball, glm::vec3(0.0f), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    world.AddRelativeTorque(ball, {0.0f, 0.0f, 1.0f});  // own z is world x after the turn
    world.Step();
    const glm::vec3 spin = world.GetAngularVelocity(ball);
    EXPECT_GT(spin.x, 0.0f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-6f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-6f);

    // The spin from the first torque has not been cleared, so the zero below needs the freeze to
    // stop existing rotation as well as to refuse the new impulse.
    world.SetBodyFreezeRotation(ball, true);
    world.AddRelativeTorque(ball, {0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(glm::length(world.GetAngularVelocity(ball)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
