/*
 * Steps small worlds and compares the exact list of trigger and collision events that each step
 * produces. Events reports changes and not states: a pair is announced when it starts, stays
 * silent while it lasts, and may be announced again once it has ended or been forgotten. The
 * trigger table runs each case in a fresh TriggerScene, alternating an action with one Step, while
 * the later tests build their own worlds for size changes, pair filtering and resting contacts.
 * Expected events are built from collider ids, so they can be written only after the colliders
 * exist.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Readable failure messages for event lists.
void PrintTo(const ContactEvent& event, std::ostream* out) {
    // Indexed by the enum's numeric value, so the names must keep the order of ContactEventType
    // and a new type needs an entry. GoogleTest finds PrintTo through the namespace of its
    // argument, which is why the function stands outside the unnamed namespace.
    static const char* const kNames[] = {"TriggerEnter", "TriggerLeave", "CollisionBegin"};
    *out << kNames[static_cast<int>(event.type)] << "(" << event.first.value << ", " << event.second.value << ")";
}

namespace {

// The smaller id goes first, here and in the two helpers below, to match the order in which the
// world reports a pair. Callers may therefore pass the two colliders either way round.
ContactEvent Enter(ColliderId a, ColliderId b) {
    return {ContactEventType::TriggerEnter, std::min(a, b), std::max(a, b)};
}
ContactEvent Leave(ColliderId a, ColliderId b) {
    return {ContactEventType::TriggerLeave, std::min(a, b), std::max(a, b)};
}
ContactEvent Begin(ColliderId a, ColliderId b) {
    return {ContactEventType::CollisionBegin, std::min(a, b), std::max(a, b)};
}

// The position is in world space even when a body is given, so a caller that wants the box centred
// on its body passes the body's position too. Without a body the collider is static.
ColliderDesc BoxAt(const glm::vec3& position, const glm::vec3& size, bool trigger = false, BodyId body = {}) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(glm::vec3(0.0f), size);
    desc.pose.position = position;
    desc.isTrigger = trigger;
    desc.body = body;
    return desc;
}

ColliderDesc SphereAt(const glm::vec3& position, float radius, bool trigger = false, BodyId body = {}) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere(glm::vec3(0.0f), radius);
    desc.pose.position = position;
    desc.isTrigger = trigger;
    desc.body = body;
    return desc;
}

// A static trigger zone (2 m box at the origin) and a kinematic body carrying a small solid
// ball. Each case runs stages: an action, then one step whose events must match exactly.
struct TriggerScene {
    PhysicsWorld world;
    ColliderId zone;
    BodyId body;
    ColliderId ball;
    // The zone reaches from -1 to 1 on each axis. At x = 0.5 the ball covers 0.25 to 0.75 and is
    // wholly inside; at x = 3 it starts at 2.75 and is well clear.
    static constexpr glm::vec3 kInside{0.5f, 0.0f, 0.0f};
    static constexpr glm::vec3 kOutside{3.0f, 0.0f, 0.0f};

    explicit TriggerScene(const glm::vec3& start, bool ballEnabled = true) {
        zone = world.CreateCollider(BoxAt(glm::vec3(0.0f), glm::vec3(2.0f), true));
        BodyDesc kinematic;
        kinematic.isKinematic = true;
        kinematic.position = start;
        body = world.CreateBody(kinematic);
        // Built at the body's own start position, so the ball has no offset and MoveBody places
        // its centre exactly.
        ColliderDesc ballDesc = SphereAt(start, 0.25f, false, body);
        ballDesc.enabled = ballEnabled;
        ball = world.CreateCollider(ballDesc);
    }
    void MoveBody(const glm::vec3& to) { world.SetBodyPose(body, to, glm::quat(1, 0, 0, 0)); }
};

struct Stage {
    std::function<void(TriggerScene&)> action;
    // A function instead of a ready list, because the ids belong to a scene that is built only
    // when the case runs. Nothing, Entered and Left return such functions.
    std::function<std::vector<ContactEvent>(const TriggerScene&)> expected;
};

struct TriggerCase {
    std::string name;
    glm::vec3 start;
    bool ballEnabled;
    std::vector<Stage> stages;
};

auto Nothing() {
    return [](const TriggerScene&) { return std::vector<ContactEvent>{}; };
}
auto Entered() {
    return [](const TriggerScene& s) { return std::vector<ContactEvent>{Enter(s.zone, s.ball)}; };
}
auto Left() {
    return [](const TriggerScene& s) { return std::vector<ContactEvent>{Leave(s.zone, s.ball)}; };
}
void Idle(TriggerScene&) {}

TEST(PhysicsTriggers, EnterAndLeaveFollowTheOverlapRules) {
    // The idle stages check that a lasting overlap or a lasting gap is silent. The disabling cases
    // check that the pair is dropped without a Leave, which is why enabling again inside the zone
    // gives a second Enter. In the last case each flag change restarts the pair, and after the
    // zone turns solid the ball is still a trigger, so the two go on producing trigger events.
    const std::vector<TriggerCase> cases = {
        {"moving in and out", TriggerScene::kOutside, true,
         {{Idle, Nothing()},
          {[](TriggerScene& s) { s.MoveBody(TriggerScene::kInside); }, Entered()},
          {Idle, Nothing()},
          {[](TriggerScene& s) { s.MoveBody(TriggerScene::kOutside); }, Left()},
          {Idle, Nothing()}}},
        {"enabling inside", TriggerScene::kInside, false,
         {{Idle, Nothing()},
          {[](TriggerScene& s) { s.world.SetColliderEnabled(s.ball, true); }, Entered()}}},
        {"disabling inside forgets without a leave", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) { s.world.SetColliderEnabled(s.ball, false); }, Nothing()},
          {[](TriggerScene& s) { s.MoveBody(TriggerScene::kOutside); }, Nothing()},
          {[](TriggerScene& s) { s.MoveBody(TriggerScene::kInside); s.world.SetColliderEnabled(s.ball, true); },
           Entered()}}},
        {"disabling the zone forgets without a leave", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) { s.world.SetColliderEnabled(s.zone, false); }, Nothing()},
          {[](TriggerScene& s) { s.world.SetColliderEnabled(s.zone, true); }, Entered()}}},
        {"removing inside forgets without a leave", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) { s.world.DestroyCollider(s.ball); }, Nothing()}}},
        {"a zone grown around a collider already inside sends nothing", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) {
               // The zone now reaches from -7.5 to 7.5. The ball is inside before and after, so
               // the pair simply continues, and the later move to x = 6 stays within it.
               s.world.SetColliderShape(s.zone, ColliderShape::Box(glm::vec3(0.0f), glm::vec3(15.0f)));
           }, Nothing()},
          {[](TriggerScene& s) { s.MoveBody({6.0f, 0.0f, 0.0f}); }, Nothing()}}},
        {"a zone shrunk away from a collider sends a leave", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) {
               // The zone now ends at x = 0.15 while the ball begins at 0.25, so they separate
               // although neither has moved.
               s.world.SetColliderShape(s.zone, ColliderShape::Box(glm::vec3(0.0f), glm::vec3(0.3f)));
           }, Left()}}},
        {"a trigger flag switched on inside is a fresh enter", TriggerScene::kInside, true,
         {{Idle, Entered()},
          {[](TriggerScene& s) { s.world.SetColliderTrigger(s.ball, true); }, Entered()},
          {[](TriggerScene& s) { s.world.SetColliderTrigger(s.zone, false); }, Entered()}}},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TriggerScene scene(c.start, c.ballEnabled);
        for (size_t i = 0; i < c.stages.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            c.stages[i].action(scene);
            // Exactly one step per stage, since Events holds the result of the latest step; a
            // second step would replace the list that the stage is meant to check.
            scene.world.Step();
            EXPECT_EQ(scene.world.Events(), c.stages[i].expected(scene));
        }
        EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
    }
}

TEST(PhysicsTriggers, SphereShrunkAwayFromABodyLeavesAndGrowingBackEnters) {
    PhysicsWorld world;
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    const BodyId enemy = world.CreateBody(kinematic);
    const ColliderId sight = world.CreateCollider(SphereAt(glm::vec3(0.0f), 7.0f, true, enemy));
    // The near face is at 5 - 0.3 = 4.7: inside the sight radius of 7, far outside the shrunken
    // one of 0.3. The enemy's body stays at the origin, so only the radius decides.
    const ColliderId player = world.CreateCollider(BoxAt({5.0f, 0.0f, 0.0f}, glm::vec3(0.6f)));

    world.Step();
    EXPECT_EQ(world.Events(), std::vector<ContactEvent>{Enter(sight, player)});
    world.SetColliderShape(sight, ColliderShape::Sphere(glm::vec3(0.0f), 0.3f));
    // The single event is still the Enter of the previous step, as changing a shape neither clears
    // the list nor adds to it.
    EXPECT_EQ(world.Events().size(), 1u) << "a size change waits for the step";
    world.Step();
    EXPECT_EQ(world.Events(), std::vector<ContactEvent>{Leave(sight, player)});
    world.SetColliderShape(sight, ColliderShape::Sphere(glm::vec3(0.0f), 7.0f));
    world.Step();
    EXPECT_EQ(world.Events(), std::vector<ContactEvent>{Enter(sight, player)});
}

TEST(PhysicsTriggers, PairsNeedABodyAndEachColliderPairCountsOnItsOwn) {
    PhysicsWorld world;
    const ColliderId zone = world.CreateCollider(BoxAt(glm::vec3(0.0f), glm::vec3(4.0f), true));
    const ColliderId staticBox = world.CreateCollider(BoxAt(glm::vec3(0.0f), glm::vec3(1.0f)));
    const ColliderId staticTrigger = world.CreateCollider(SphereAt(glm::vec3(0.5f), 1.0f, true));
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    const BodyId body = world.CreateBody(kinematic);
    // A trigger and a solid on one body, overlapping each other: no pair between them.
    const ColliderId first = world.CreateCollider(SphereAt({0.6f, 0.0f, 0.0f}, 0.3f, false, body));
    const ColliderId second = world.CreateCollider(SphereAt({0.7f, 0.0f, 0.0f}, 0.3f, true, body));

    world.Step();
    // Five pairs remain out of ten. The three static colliders overlap but have no body between
    // them, first and second share a body, and first against staticBox is a solid kinematic
    // against a solid static, which sends nothing.
    std::vector<ContactEvent> expected = {Enter(zone, first), Enter(zone, second), Enter(staticTrigger, first),
                                          Enter(staticTrigger, second), Enter(staticBox, second)};
    // The world delivers events in sorted order, so the hand-written list has to be sorted before
    // the two are compared.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(world.Events(), expected);
    for (int i = 0; i < 20; ++i) {
        world.Step();
        EXPECT_TRUE(world.Events().empty());
    }
}

TEST(PhysicsCollisions, BeginOncePerContactAndAgainAfterSeparating) {
    LogCapture log;
    PhysicsWorld world;
    // The centre is half a metre down and the box is 1 m thick, so the top lies at y = 0 and a 0.5
    // m box rests with its centre at 0.25.
    const ColliderId floor = world.CreateCollider(BoxAt({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}));
    const BodyId box = world.CreateBody(BodyDesc{.position = {0.0f, 1.0f, 0.0f}});
    const ColliderId boxCollider = world.CreateCollider(BoxAt({0.0f, 1.0f, 0.0f}, glm::vec3(0.5f), false, box));

    // Counts over many steps because each Step replaces the event list. Every event is also
    // checked to be a Begin of this one pair, so another type or collider fails at once.
    auto countBegins = [&](int steps) {
        int begins = 0;
        for (int i = 0; i < steps; ++i) {
            world.Step();
            for (const ContactEvent& e : world.Events()) {
                EXPECT_EQ(e, Begin(floor, boxCollider));
                ++begins;
            }
        }
        return begins;
    };
    EXPECT_EQ(countBegins(150), 1) << "falling onto the floor and resting on it is one contact";
    EXPECT_NEAR(world.GetBodyPosition(box).y, 0.25f, 0.02f);
    // The lift breaks the contact. If the pair were not forgotten in the air, the second landing
    // would count 0 instead of 1.
    world.SetBodyPose(box, {0.0f, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(countBegins(150), 1) << "lifted and dropped again: a new contact";
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(PhysicsCollisions, KinematicAgainstStaticNeverCollides) {
    PhysicsWorld world;
    static_cast<void>(world.CreateCollider(BoxAt(glm::vec3(0.0f), glm::vec3(2.0f))));
    BodyDesc kinematic;
    kinematic.isKinematic = true;
    const BodyId body = world.CreateBody(kinematic);
    static_cast<void>(world.CreateCollider(BoxAt(glm::vec3(0.5f), glm::vec3(1.0f), false, body)));
    for (int i = 0; i < 10; ++i) {
        // The box's lowest corner moves from 0 to 0.9 on each axis while the static box ends at 1,
        // so the two overlap in all ten steps and the silence is not due to a gap.
        world.SetBodyPose(body, glm::vec3(0.1f * i), glm::quat(1, 0, 0, 0));
        world.Step();
        EXPECT_TRUE(world.Events().empty());
    }
}

}  // namespace
}  // namespace engine
