/*
 * Pins down the conventions of the math helpers, the ranges and repeatability of Random, and the
 * way an event treats its listeners while it is being raised. The math and random tests need no
 * engine. The event test uses the engine fixture, because its listeners are components whose
 * objects can be destroyed while the event still knows them.
 */
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <map>

using namespace engine;

namespace {

TEST(MathUtil, EulerConventionsAndReadBackRanges) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;   // where +z ends up
        glm::vec3 readBack;  // normalised read-back
    };
    const std::vector<Case> cases = {
        {{0, 90, 0}, {1, 0, 0}, {0, 90, 0}},      // yaw turns clockwise seen from above
        {{40, 0, 0}, {0, -0.6428f, 0.7660f}, {40, 0, 0}},  // positive pitch looks down
        {{-40, 0, 0}, {0, 0.6428f, 0.7660f}, {320, 0, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},
        {{0, 450, 0}, {1, 0, 0}, {0, 90, 0}},
        {{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}, {30, 45, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const glm::quat q = math::EulerToQuat(c.euler);
        // Turning the forward axis by the result checks the direction itself, so an error shared
        // by both conversions cannot cancel out as it could in a round trip.
        const glm::vec3 f = q * math::kForward;
        EXPECT_NEAR(f.x, c.forward.x, 1e-3f);
        EXPECT_NEAR(f.y, c.forward.y, 1e-3f);
        EXPECT_NEAR(f.z, c.forward.z, 1e-3f);
        const glm::vec3 e = math::QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            // Angles read back lie from 0 up to but not including 360: -40 comes back as 320 and
            // 450 as 90.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_NEAR(e[i], c.readBack[i], 1e-2f);
        }
    }
}

TEST(MathUtil, YawAndPitchOfWhereARotationLooksIgnoreRoll) {
    struct Case {
        glm::vec3 euler;
        float yaw, pitch;
    };
    const Case cases[] = {
        {{30, 45, 0}, 45, 30},
        {{30, 45, 180}, 45, 30},     // rolled over, looking the same way
        {{100, 45, 0}, 225, 80},     // tipped past straight down: looks 80 down the other way
        {{-100, 10, 0}, 190, -80},   // past straight up
        {{-20, 300, 35}, 300, -20},
        {{90, 70, 0}, 70, 90},       // straight down: the yaw comes from the right axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const math::YawPitch view = math::ToYawPitch(math::EulerToQuat(c.euler));
        // Yaw is compared as an angle difference, so 359.999 and 0 count as close. Pitch is signed
        // and compared directly.
        EXPECT_NEAR(math::DeltaAngle(view.yaw, c.yaw), 0.0f, 1e-2f) << view.yaw;
        EXPECT_NEAR(view.pitch, c.pitch, 1e-2f);
        EXPECT_GE(view.yaw, 0.0f);
        EXPECT_LT(view.yaw, 360.0f);
    }
}

TEST(MathUtil, LookRotationAndHelpers) {
    const glm::quat q = math::LookRotation({1, 0, 1});
    EXPECT_NEAR(math::QuatToEuler(q).y, 45.0f, 1e-3f);
    EXPECT_EQ(math::SafeNormalize(glm::vec3(0.0f)), glm::vec3(0.0f));
    // Lerp clamps its factor, so 2.0 gives the end value. LerpAngle takes the short way from 350
    // to 370 and does not wrap the result, hence 360 and not 0.
    EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(math::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(math::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(math::PingPong(4.0f, 2.0f), 0.0f);
    const glm::quat raw = math::FromComponents(0, 2, 0, 0);
    EXPECT_NEAR(glm::length(raw), 1.0f, 1e-6f);
}

TEST(Random, RangesAndSeeding) {
    // The fixed seed makes the draws the same on each run, so the check that a float falls below
    // -0.99, about one draw in 200, does not pass or fail by luck.
    Random::Seed(7);
    std::map<int, int> seen;
    bool floatMinSeen = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5) << "the maximum is excluded";
        ++seen[v];
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        floatMinSeen |= f < -0.99f;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(floatMinSeen);
    // An empty integer range returns its minimum, although the maximum is otherwise excluded.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

class Listener : public Component {
public:
    static void Reflect(TypeBuilder<Listener>&) {}
    std::vector<std::string>* out = nullptr;
    BasicCallBack* event = nullptr;
    void OnFire() {
        out->push_back(gameObject()->name());
        // Removing itself from inside the call changes the listener list while the event is
        // walking it, which is the case the test is after.
        if (removeSelf) event->Remove(this, &Listener::OnFire);
    }
    bool removeSelf = false;
};

class EventTest : public testing_support::EngineFixture {};

TEST_F(EventTest, OrderRemovalWhileRaisingAndDeadListeners) {
    TypeRegistry::Instance().Add<Listener>("Listener");
    BasicCallBack event;
    std::vector<std::string> out;
    auto make = [&](const char* name) {
        auto* l = World().CreateGameObject(name)->AddComponent<Listener>();
        l->out = &out;
        l->event = &event;
        return l;
    };
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* c = make("c");
    event.Add(a, &Listener::OnFire);
    event.Add(b, &Listener::OnFire);
    event.Add(c, &Listener::OnFire);
    b->removeSelf = true;
    uint64_t lateId = 0;
    // The lambda captures lateId by reference because Add returns the id only after the lambda is
    // made. When raised, it adds another listener and removes itself; the new one must wait for
    // the next Invoke.
    lateId = event.Add([&] { event.Add([&] { out.push_back("added-while-raising"); }); event.Remove(lateId); });
    event.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
    out.clear();
    World().Destroy(*c->gameObject());
    Step();
    event.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"a", "added-while-raising"})) << "removed and dead listeners are skipped";
    // Left are a and the listener added while raising. b and the lambda removed themselves, and c
    // was dropped after its object was destroyed.
    EXPECT_EQ(event.ListenerCount(), 2u);
    BasicCallBack empty;
    empty.Invoke();  // nothing happens
}

}  // namespace
