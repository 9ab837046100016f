/*
 * Tests the NavMeshAgent component inside a running scene, where it moves its object's transform
 * over a mesh baked from two rooms. The fixture supplies the world, the navigation service, the
 * captured log and the stepping; the tests set destinations, step the engine and read the
 * transform back. Much of it concerns who owns the transform: the agent writes it while moving,
 * but a script's position write counts as a warp, while a rotation write is left alone at rest.
 * Other tests follow the agent as it is disabled, hidden or taken off the mesh, and through
 * trigger zones.
 */
#include "engine/core/MathUtil.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/navigation/NavSceneFixture.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

class NavMeshAgentTest : public NavSceneFixture {
public:
    // The base SetUp comes first because World() and Navigation() are used right after it. The
    // rooms are built before Rebake so that the mesh is made with them in place.
    void SetUp() override {
        NavSceneFixture::SetUp();
        BuildRooms(World());
        Navigation().Rebake();
        ASSERT_TRUE(Navigation().HasMesh());
    }

    // Heading about the y axis in degrees, read from the transform and not from the agent, so the
    // tests see what the rest of the scene sees.
    static float Yaw(const Transform& t) { return math::QuatToEuler(t.rotation()).y; }
};

TEST_F(NavMeshAgentTest, WalksThroughTheDoorwayAndHaltsAtTheStoppingDistance) {
    NavMeshAgent& agent = AddAgent({2.0f, 0.0f, 1.0f});
    agent.SetSpeed(3.0f);
    agent.SetStoppingDistance(0.5f);
    const glm::vec3 target(10.0f, 0.0f, 1.0f);
    ASSERT_TRUE(agent.SetDestination(target));

    // The path exists at once: the distance read right away is the path's length.
    NavPath path;
    ASSERT_TRUE(Navigation().CalculatePath(agent.transform().position(), target, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.02f);
    // The straight line is 8 m and would pass through the partition, so a path to this target must
    // be longer than 8.5 m.
    EXPECT_GT(path.Length(), glm::distance(agent.transform().position(), target) + 0.5f) << "goes round the wall";

    Transform& t = agent.transform();
    float previous = agent.remainingDistance();
    bool crossed = false;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        const glm::vec3 before = t.position();
        Step();
        const glm::vec3 after = t.position();
        // True for the step that passes the partition plane. The second part avoids dividing by
        // zero when x did not change.
        if ((before.x - kPartitionX) * (after.x - kPartitionX) <= 0.0f && before.x != after.x) {
            crossed = true;
            // Interpolates the z at which the step met the partition, because neither end of the
            // step lies exactly on it.
            const float z = before.z + (kPartitionX - before.x) / (after.x - before.x) * (after.z - before.z);
            EXPECT_GT(z, kDoorMinZ) << "crossed the partition outside the doorway";
            EXPECT_LT(z, kDoorMaxZ) << "crossed the partition outside the doorway";
        }
        const float remaining = agent.remainingDistance();
        EXPECT_LE(remaining, previous + 1e-3f) << "frame " << frame;
        EXPECT_LE(glm::length(agent.velocity()), 3.0f + 1e-3f) << "frame " << frame;
        previous = remaining;
        // Frame 0 is exempt, so a velocity that is still zero after the first step does not end
        // the walk.
        if (frame > 0 && glm::length(agent.velocity()) == 0.0f) break;
    }
    EXPECT_TRUE(crossed);
    EXPECT_LE(agent.remainingDistance(), 0.5f + 1e-3f);
    EXPECT_GT(agent.remainingDistance(), 0.3f) << "braked well before the stopping distance";
    EXPECT_NEAR(glm::distance(t.position(), target), agent.remainingDistance(), 0.05f);
    // It stays there.
    const glm::vec3 halted = t.position();
    Step(30);
    EXPECT_EQ(t.position(), halted);
}

TEST_F(NavMeshAgentTest, GoingLiveSnapsItsObjectOntoTheMeshWithNoPath) {
    GameObject* object = World().CreateGameObject("Hovering");
    object->transform().SetPosition({2.0f, 0.7f, 1.0f});
    // Made inactive so that adding the component does not bring it live yet. The base offset is
    // set first, and SetActive(true) then places the object with that offset already known.
    object->SetActive(false);
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->SetBaseOffset(0.25f);
    object->SetActive(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // Being on the mesh without a path gives 0, while being off the mesh gives infinity; the next
    // test covers the other case.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    const glm::vec3 placed = object->transform().position();
    EXPECT_NEAR(placed.x, 2.0f, 1e-3f);
    EXPECT_NEAR(placed.y, 0.25f, 0.05f) << "the floor top is at 0; the object stands baseOffset above it";
    EXPECT_NEAR(placed.z, 1.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, IsInfiniteAndRefusesDestinationsWhenNotLiveOrOffTheMesh) {
    struct Case {
        const char* name;
        void (*apply)(NavMeshAgent&);
        const char* reason;
    };
    // The lambdas capture nothing, so they convert to plain function pointers. The third field is
    // the reason text that the warning must contain.
    const Case cases[] = {
        {"disabled", [](NavMeshAgent& a) { a.SetEnabled(false); }, "the agent is disabled"},
        {"hidden", [](NavMeshAgent& a) { a.gameObject()->SetActive(false); }, "its object is inactive"},
        {"off the mesh", [](NavMeshAgent& a) { a.transform().SetPosition({30.0f, 0.0f, 30.0f}); },
         "the agent is not on the navigation mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& agent = AddAgent({2.0f, 0.0f, 1.0f}, c.name);
        ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, 4.0f}));
        c.apply(agent);
        // Clears what adding the agent and the first destination may have logged, so the counts
        // below start from zero.
        log_.Clear();
        EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
        // Read twice on purpose: the second read gives the same value but must not add a second
        // warning, as the count below checks.
        EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
        EXPECT_FALSE(agent.isOnNavMesh());
        EXPECT_FALSE(agent.hasPath());
        EXPECT_FALSE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
        EXPECT_EQ(log_.Count("remaining distance is infinite, " + std::string(c.reason)), 1) << "rate-limited";
        // Comes from the refused SetDestination, which logs its own message apart from the
        // distance warning.
        EXPECT_EQ(log_.Count("ignored"), 1);
        EXPECT_TRUE(log_.Contains(std::string(c.name)));
        // Just over one second, long enough for the rate limit to let the next warning through.
        RunFor(1.1f);
        EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
        // The log was not cleared in between, so 2 means one warning from before the wait and one
        // after it.
        EXPECT_EQ(log_.Count("remaining distance is infinite"), 2) << "warns again after a second";
    }
}

TEST_F(NavMeshAgentTest, StoppingFreezesAtOnceAndGoingLiveResumesFromWhereItStands) {
    struct Case {
        const char* name;
        void (*set)(NavMeshAgent&, bool);
    };
    // Both ways of taking an agent out of action, on the component and on its object, must behave
    // the same.
    const Case cases[] = {
        {"enabled flag", [](NavMeshAgent& a, bool on) { a.SetEnabled(on); }},
        {"object shown", [](NavMeshAgent& a, bool on) { a.gameObject()->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& agent = AddAgent({1.0f, 0.0f, 1.0f}, c.name);
        ASSERT_TRUE(agent.SetDestination({4.5f, 0.0f, 4.5f}));
        RunFor(1.0f);
        ASSERT_GT(glm::length(agent.velocity()), 1.0f);

        // The position is read with no step in between, so one further movement after the switch
        // would show in the comparison below.
        c.set(agent, false);
        const glm::vec3 stopped = agent.transform().position();
        // Written while stopped, applies when it goes live again.
        agent.SetSpeed(1.0f);
        RunFor(1.0f);
        EXPECT_EQ(agent.transform().position(), stopped);

        c.set(agent, true);
        EXPECT_TRUE(agent.isOnNavMesh());
        EXPECT_FALSE(agent.hasPath()) << "the path was dropped";
        EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
        // The remaining distance is 0 and no longer infinite, because the agent is live on the
        // mesh again but has no path.
        EXPECT_EQ(agent.remainingDistance(), 0.0f);
        EXPECT_LT(glm::distance(agent.transform().position(), stopped), 0.05f);

        ASSERT_TRUE(agent.SetDestination({4.5f, 0.0f, 4.5f}));
        // Tracks the peak speed over 60 steps. It must come close to 1 m/s, which shows that the
        // agent moved, and must not exceed it, which shows that the earlier, higher speed is gone.
        float fastest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            fastest = std::max(fastest, glm::length(agent.velocity()));
        }
        EXPECT_GT(fastest, 0.9f);
        EXPECT_LE(fastest, 1.0f + 1e-3f) << "the speed written while stopped holds";
        // Switches this agent off before the next case adds another one at the same starting
        // point.
        c.set(agent, false);
    }
}

TEST_F(NavMeshAgentTest, LoweringTheSpeedLimitsTheVelocityAtOnceAndZeroStandsStill) {
    NavMeshAgent& agent = AddAgent({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
    RunFor(1.0f);
    // No speed was set here, so this also shows that the default is above 3 m/s, which the cut to
    // 1 below needs to mean anything.
    ASSERT_GT(glm::length(agent.velocity()), 3.0f);
    agent.SetSpeed(1.0f);
    EXPECT_LE(glm::length(agent.velocity()), 1.0f + 1e-4f);
    agent.SetSpeed(0.0f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    const glm::vec3 frozen = agent.transform().position();
    RunFor(0.5f);
    EXPECT_EQ(agent.transform().position(), frozen);
    EXPECT_TRUE(agent.hasPath()) << "speed 0 keeps the path";
}

TEST_F(NavMeshAgentTest, StandsStillAtTimeScaleZero) {
    NavMeshAgent& agent = AddAgent({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
    RunFor(0.5f);
    Eng().time().SetTimeScale(0.0f);
    // One step runs before the position is taken, so the comparison covers only frames with the
    // time scale already at zero.
    Step();
    const glm::vec3 frozen = agent.transform().position();
    RunFor(0.5f);
    EXPECT_EQ(agent.transform().position(), frozen);
    Eng().time().SetTimeScale(1.0f);
    RunFor(0.2f);
    // The path outlived the pause: the agent walks on without a new destination.
    EXPECT_GT(glm::distance(agent.transform().position(), frozen), 0.1f);
}

TEST_F(NavMeshAgentTest, AScriptPositionWriteWarpsTheAgentAndDropsItsPath) {
    NavMeshAgent& agent = AddAgent({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, 5.0f}));
    RunFor(0.5f);
    ASSERT_TRUE(agent.hasPath());

    const glm::vec3 spot(3.0f, 0.0f, 5.0f);
    agent.transform().SetPosition(spot);
    // No step has run since the write, so the agent must take notice of the moved transform when
    // it is asked.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // If the agent still held its old place, these steps would write that back over the script's
    // position.
    Step(10);
    EXPECT_LT(glm::distance(agent.transform().position(), spot), 0.05f) << "not pulled back to its old place";

    // A new path starts at the new place.
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, 1.0f}));
    // From (3, 5) to (3, 1) is a straight 4 m. Measured from the old place, near x 1, the length
    // would differ.
    EXPECT_NEAR(agent.remainingDistance(), 4.0f, 0.05f);

    // A write far from the mesh takes it off the mesh; a write back onto the mesh returns it.
    agent.transform().SetPosition({3.0f, 10.0f, 5.0f});
    Step();
    EXPECT_FALSE(agent.isOnNavMesh());
    // Off the mesh the agent leaves the object where the script put it, even 10 m up.
    EXPECT_EQ(agent.transform().position(), glm::vec3(3.0f, 10.0f, 5.0f));
    agent.transform().SetPosition({4.0f, 0.0f, 4.0f});
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, TurnsTowardItsMotionAtItsAngularSpeedAndLeavesTheRotationAloneAtRest) {
    NavMeshAgent& agent = AddAgent({1.0f, 0.0f, 3.0f});
    agent.SetAngularSpeed(90.0f);
    agent.SetSpeed(1.0f);
    // Facing +Z; the destination lies along +X (heading 90).
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 3.0f}));
    RunFor(0.5f);
    // 90 degrees per second for 0.5 s gives 45 degrees; the tolerance leaves room for a frame or
    // so at the start.
    EXPECT_NEAR(Yaw(agent.transform()), 45.0f, 2.0f);
    RunFor(1.0f);
    // After 1.5 s the rate alone would allow 135 degrees, so this shows that the turn ends at the
    // direction of motion.
    EXPECT_NEAR(Yaw(agent.transform()), 90.0f, 0.5f);

    // Halted, a script's rotation stays.
    RunFor(5.0f);
    ASSERT_EQ(agent.velocity(), glm::vec3(0.0f));
    // Arriving does not clear the path, so the rotation check below runs on an agent that still
    // has one.
    ASSERT_TRUE(agent.hasPath());
    agent.transform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    Step(30);
    EXPECT_NEAR(Yaw(agent.transform()), 200.0f, 1e-3f);
    EXPECT_TRUE(agent.hasPath()) << "a rotation write is not a warp";

    // Moving again, it turns from the script's heading: 200 to 270 the short way (increasing).
    ASSERT_TRUE(agent.SetDestination({1.0f, 0.0f, 3.0f}));
    Step(6);
    const float yaw = Yaw(agent.transform());
    // A turn the long way round would take the yaw below 200. The upper bound allows 15 degrees, a
    // sixth of a second at 90 degrees per second, so a jump straight to 270 fails too.
    EXPECT_GT(yaw, 200.0f);
    EXPECT_LT(yaw, 215.0f);
}

// Counts the trigger enters its zone is told of.
class ZoneCounter final : public Component {
public:
    // Has nothing to reflect, but the type is registered below and offers this hook for it.
    static void Reflect(TypeBuilder<ZoneCounter>&) {}
    void OnTriggerEnter(Collider&) override { ++enters; }
    // A plain public count that the test reads directly.
    int enters = 0;
};

TEST_F(NavMeshAgentTest, ItsCollidersMeetTriggerZonesAsABody) {
    TypeRegistry::Instance().Add<ZoneCounter>("NavTestZoneCounter");
    GameObject* zone = World().CreateGameObject("Zone");
    zone->transform().SetPosition({4.0f, 1.0f, 3.0f});
    auto* box = zone->AddComponent<BoxCollider>();
    // Centred on x 4 and 1 m wide, the zone spans x 3.5 to 4.5. Its 6 m along z reach well to both
    // sides of the agent's line at z 3.
    box->size = glm::vec3(1.0f, 2.0f, 6.0f);
    box->isTrigger = true;
    auto* counter = zone->AddComponent<ZoneCounter>();

    NavMeshAgent& agent = AddAgent({1.5f, 0.0f, 3.0f});
    // Raises the sphere by half a metre, since the object itself stands at floor height.
    agent.gameObject()->AddComponent<SphereCollider>()->center = glm::vec3(0.0f, 0.5f, 0.0f);
    agent.SetSpeed(1.0f);
    ASSERT_TRUE(agent.SetDestination({5.5f, 0.0f, 3.0f}));
    RunFor(1.0f);
    // At 1 m/s the agent is at about x 2.5 by now, still short of the zone's near face at 3.5.
    EXPECT_EQ(counter->enters, 0);
    RunFor(3.0f);
    // The agent overlaps the zone for many steps on its way through, yet the enter must be
    // reported once only.
    EXPECT_EQ(counter->enters, 1);
}

}  // namespace
}  // namespace engine::testing
