/*
 * Runs Animator and Animation components frame by frame against two small JSON assets and checks
 * state names, poses and logged warnings. The fixture registers the component types, loads both
 * assets into the AnimatorSystem library and builds one object whose Animator uses "Test". A test
 * then sets parameters, which take effect during a later Step, and reads back the state, the
 * normalized time and the local transform. The expected numbers rest on 60 frames a second, so
 * Step(30) is half a second. Clip key times are fractions of the clip's length.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Receives the clips' animation events.
class EventProbe : public Component {
public:
    // Public so a test can read how often the event arrived; a second firing of the same event
    // shows up as 2.
    int marks = 0;
    // The clip's event holds the method only as the string "Mark", so the name registered here has
    // to match the one in the asset.
    static void Reflect(TypeBuilder<EventProbe>& type) { type.Method("Mark", &EventProbe::Mark); }
    void Mark() { ++marks; }
};

// Idle (no clip) is the default. "Rise" lifts the object by 1 over 1 s once, with an event half
// way; "Turn" loops a quarter turn about y every 2 s.
const char* kTestAsset = R"({
  "parameters": [
    { "name": "State", "type": "int", "default": 0 },
    { "name": "Run", "type": "bool" },
    { "name": "Hit", "type": "trigger" },
    { "name": "Blend", "type": "float", "default": 0.5 }
  ],
  "clips": [
    { "name": "Rise", "length": 1.0,
      "position": { "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]] },
      "events": [{ "t": 0.5, "method": "Mark" }] },
    { "name": "Turn", "length": 2.0, "loop": true,
      "rotation": { "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]] } }
  ],
  "defaultState": "Idle",
  "states": [
    { "name": "Walk", "clip": "Rise" },
    { "name": "Idle" },
    { "name": "Run", "clip": "Turn" },
    { "name": "Hit", "clip": "Rise", "speed": 2 }
  ],
  "transitions": [
    { "from": "AnyState", "to": "Walk", "conditions": [{ "parameter": "State", "mode": "equals", "value": 1 }] },
    { "from": "Walk", "to": "Idle", "conditions": [{ "parameter": "State", "mode": "equals", "value": 0 }] },
    { "from": "Idle", "to": "Run", "conditions": [{ "parameter": "Run", "mode": "true" }] },
    { "from": "Run", "to": "Idle", "conditions": [{ "parameter": "Run", "mode": "false" }] },
    { "from": "Idle", "to": "Hit", "conditions": [{ "parameter": "Hit" }] },
    { "from": "Hit", "to": "Idle", "exitTime": 1.0 }
  ]
})";

// The condition is a strict comparison and Mood starts at 7, so the machine rests in Calm until
// Mood becomes 8. Calm is listed second, which shows that "defaultState" picks the start state and
// not the list order.
const char* kOtherAsset = R"({
  "parameters": [{ "name": "Mood", "type": "int", "default": 7 }],
  "defaultState": "Calm",
  "states": [{ "name": "Busy" }, { "name": "Calm" }],
  "transitions": [{ "from": "Calm", "to": "Busy", "conditions": [{ "parameter": "Mood", "mode": "greater", "value": 7 }] }]
})";

// Falls back to "content", relative to the working directory, when the variable is unset or empty.
// The null test has to come before the dereference.
std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : "content";
}

class AnimatorTest : public testing_support::EngineFixture {
protected:
    // The order matters: component types are registered before components are added, and both
    // assets are in the library before SetController looks one up by name. A failed assertion here
    // is fatal, so the test body does not run.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAnimationTypes(TypeRegistry::Instance());
        TypeRegistry::Instance().Add<EventProbe>("AnimatorTestEventProbe");
        // The engine takes ownership of the module; system_ only points at it.
        system_ = &Eng().AddModule(std::make_unique<AnimatorSystem>(ContentRoot()));
        ASSERT_TRUE(system_->library().Add("Test", nlohmann::json::parse(kTestAsset)));
        ASSERT_TRUE(system_->library().Add("Other", nlohmann::json::parse(kOtherAsset)));
        object_ = World().CreateGameObject("Animated");
        // The start position is non-zero on all three axes, so a clip that overwrote the position
        // instead of adding to it would give different numbers.
        object_->transform().SetLocalPosition(kBase);
        probe_ = object_->AddComponent<EventProbe>();
        animator_ = object_->AddComponent<Animator>();
        ASSERT_TRUE(animator_->SetController("Test"));
    }
    glm::vec3 Position() const { return object_->transform().localPosition(); }

    static constexpr glm::vec3 kBase{1, 2, 3};
    // These pointers are borrowed from the engine and the world, and are set anew for each test by
    // SetUp.
    AnimatorSystem* system_ = nullptr;
    GameObject* object_ = nullptr;
    EventProbe* probe_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, IntBoolAndTriggerParametersDriveTransitions) {
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    struct Move {
        // Shown by SCOPED_TRACE, so a failing row can be told from the others.
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*apply)(Animator&);
        const char* expected;
    };
    // The rows build on each other: each starts in the state the previous one left. State and Run
    // have to be put back, because the transitions to Run and to Hit leave from Idle.
    const Move moves[] = {
        {"State 1", [](Animator& a) { a.SetInteger("State", 1); }, "Walk"},
        {"State 0", [](Animator& a) { a.SetInteger("State", 0); }, "Idle"},
        {"Run on", [](Animator& a) { a.SetBool("Run", true); }, "Run"},
        {"Run off", [](Animator& a) { a.SetBool("Run", false); }, "Idle"},
        {"Hit", [](Animator& a) { a.SetTrigger("Hit"); }, "Hit"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        m.apply(*animator_);
        // One frame is enough for a changed parameter to be tested and its transition taken.
        Step();
        EXPECT_EQ(animator_->CurrentStateName(), m.expected);
    }
    // Hit plays its 1 s clip at speed 2 and leaves on its exit time; the consumed trigger does
    // not bring it back.
    Step(31);
    // The 1 s clip at speed 2 lasts 0.5 s, which is 30 frames; the 31st leaves room for the exit.
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    Step(30);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    EXPECT_EQ(animator_->GetInteger("State"), 0);
    // Nothing sets or tests Blend, so it still has the default from the asset.
    EXPECT_FLOAT_EQ(animator_->GetFloat("Blend"), 0.5f);
}

TEST_F(AnimatorTest, TriggerStaysArmedUntilATransitionConsumesIt) {
    animator_->SetInteger("State", 1);
    Step();
    animator_->SetTrigger("Hit");  // no transition from Walk tests it
    Step(10);
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
    animator_->SetInteger("State", 0);
    Step();
    // A frame takes a single transition here: Walk to Idle first, and the armed trigger is tested
    // from Idle one frame later.
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    Step();
    EXPECT_EQ(animator_->CurrentStateName(), "Hit");

    // Reset before use: nothing fires.
    Step(40);
    // The 40 frames outlast the 30 that Hit needs, so the machine is back in Idle, where an armed
    // trigger would fire.
    animator_->SetTrigger("Hit");
    animator_->ResetTrigger("Hit");
    Step(5);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipOffsetsRideOnTheBasePoseAndEventsFireOnce) {
    animator_->SetInteger("State", 1);
    Step(30);
    // The frame that enters Walk already advances the clip. Were it lost, 29 frames would give
    // 0.483, well outside the tolerance.
    EXPECT_NEAR(Position().y, kBase.y + 0.5f, 1e-3f);
    EXPECT_EQ(probe_->marks, 1);

    // A script write becomes the new base; the offset keeps riding on it.
    object_->transform().SetLocalPosition({5, 0, 0});
    Step(15);
    EXPECT_NEAR(Position().x, 5.0f, 1e-6f);
    // Frame 45 is 0.75 s into the 1 s rise, and the new base has y = 0, so the sum is 0.75 and no
    // longer 2.75.
    EXPECT_NEAR(Position().y, 0.75f, 1e-3f);

    // A clip that does not loop holds its end pose without drifting.
    Step(300);
    // Compared exactly on purpose: an offset added onto the previous frame's result would pile up
    // over 300 frames.
    EXPECT_EQ(Position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(probe_->marks, 1);
    // The time keeps counting after the end of a clip that does not loop; only the pose is held.
    EXPECT_GT(animator_->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, DisablingPausesInPoseAndKeepsStateAndParameters) {
    animator_->SetInteger("State", 1);
    Step(15);
    // Pose and time are recorded at frame 15, in the middle of the rise, where any further
    // playback would be visible.
    const glm::vec3 paused = Position();
    const float time = animator_->NormalizedTime();
    animator_->SetEnabled(false);
    animator_->SetInteger("State", 0);  // kept for later
    Step(60);
    EXPECT_EQ(Position(), paused);
    // The new value of State is stored while disabled, but no transition is tested, so Walk
    // remains until the component is enabled again.
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
    EXPECT_EQ(animator_->NormalizedTime(), time);
    animator_->SetEnabled(true);
    Step();
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, HidingAndShowingRestartsWithDefaults) {
    animator_->SetBool("Run", true);
    Step(10);
    ASSERT_EQ(animator_->CurrentStateName(), "Run");
    object_->SetActive(false);
    object_->SetActive(true);
    // Checked before any Step, so the restart has to happen within the SetActive calls. This is
    // the difference from SetEnabled, which keeps state and parameters.
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator_->GetBool("Run"));
    EXPECT_EQ(animator_->NormalizedTime(), 0.0f);
    Step(5);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndKeepsWritingTheFrozenPose) {
    animator_->SetBool("Run", true);
    Step(30);  // a quarter of the turn loop: 22.5 degrees
    animator_->speed = 0.0f;
    const float time = animator_->NormalizedTime();
    Step(30);
    EXPECT_EQ(animator_->NormalizedTime(), time);
    animator_->SetBool("Run", false);  // not evaluated while frozen
    // The script's rotation becomes the new base although the clip stands still.
    object_->transform().SetLocalRotation(math::EulerToQuat({0, 100, 0}));
    Step();
    EXPECT_EQ(animator_->CurrentStateName(), "Run");
    // The frozen offset is 0.5 s of the 2 s loop, a quarter of 90 degrees, so 100 + 22.5 = 122.5.
    EXPECT_NEAR(object_->transform().localEulerAngles().y, 122.5f, 0.05f);
}

TEST_F(AnimatorTest, GameTimeFreezesAtTimeScaleZeroUnlessUnscaled) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float expectedTime;  // after 30 frames of the 2 s loop
    };
    // 30 frames are 0.5 s, which is 0.25 of the 2 s loop. Scale 3 makes that 1.5 s or 0.75, scale
    // 0 gives nothing in Normal mode, and UnscaledTime ignores the scale.
    const Case cases[] = {{AnimatorUpdateMode::Normal, 1, 0.25f},
                          {AnimatorUpdateMode::Normal, 0, 0.0f},
                          {AnimatorUpdateMode::Normal, 3, 0.75f},
                          {AnimatorUpdateMode::UnscaledTime, 0, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " scale " << c.timeScale);
        // The previous row may have left the scale at 0 or 3, so it is reset before Run is
        // entered.
        Eng().time().SetTimeScale(1);
        animator_->updateMode = c.mode;
        // Hiding and showing puts the state machine and its parameters back to their defaults for
        // the next row.
        object_->SetActive(false);
        object_->SetActive(true);
        animator_->SetBool("Run", true);
        Step();  // enters Run
        ASSERT_EQ(animator_->CurrentStateName(), "Run");
        Eng().time().SetTimeScale(c.timeScale);
        // The frame that entered Run has already moved the time, so only the difference is
        // compared.
        const float before = animator_->NormalizedTime();
        Step(30);
        EXPECT_NEAR(animator_->NormalizedTime() - before, c.expectedTime, 1e-3f);
    }
}

TEST_F(AnimatorTest, ReplacingTheControllerRestartsInItsDefaultState) {
    animator_->SetInteger("State", 1);
    Step(10);
    ASSERT_TRUE(animator_->SetController("Other"));
    // The switch needs no frame: the state and the parameters of the new asset are there as soon
    // as SetController returns.
    EXPECT_EQ(animator_->CurrentStateName(), "Calm");
    EXPECT_EQ(animator_->GetInteger("Mood"), 7);
    animator_->SetInteger("Mood", 8);
    Step();
    EXPECT_EQ(animator_->CurrentStateName(), "Busy");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOncePerName) {
    animator_->SetInteger("Nope", 1);
    animator_->SetInteger("Nope", 2);
    EXPECT_EQ(animator_->GetInteger("Nope"), 0);
    animator_->SetInteger("Run", 1);  // a bool
    // Three calls use "Nope" and one misuses "Run", which makes two names and therefore two
    // warnings.
    EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 2);
    EXPECT_TRUE(log_.Contains("no parameter 'Nope'"));
    EXPECT_TRUE(log_.Contains("is a bool, not an int"));
    // The mistyped write is dropped and not converted to true.
    EXPECT_FALSE(animator_->GetBool("Run"));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectInsteadOfOffsettingIt) {
    animator_->applyRootMotion = true;
    object_->transform().SetLocalEulerAngles({0, 0, 90});  // own up axis points along world -x
    animator_->SetInteger("State", 1);
    // Twice the clip's length, so the object has to stop after one unit in total.
    Step(120);
    const glm::vec3 p = Position();
    // The clip rises by 1 along the object's own up axis, which now means 1 less in world x. As a
    // plain offset it would have raised y instead.
    EXPECT_NEAR(p.x, kBase.x - 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, kBase.y, 1e-3f);
    EXPECT_NEAR(p.z, kBase.z, 1e-3f);
}

TEST_F(AnimatorTest, ClipListPlaysStopsAndReportsTheDefaultLength) {
    GameObject* other = World().CreateGameObject("Legacy");
    // Kept inactive while it is set up, so that the asset is in place when activation starts the
    // default clip.
    other->SetActive(false);
    auto* animation = other->AddComponent<Animation>();
    // Rise raises the "Mark" event, and this component supplies the method on this object too.
    other->AddComponent<EventProbe>();
    ASSERT_TRUE(animation->SetAsset("Test"));
    other->SetActive(true);  // plays the default (first) clip automatically
    EXPECT_TRUE(animation->IsPlaying("Rise"));
    EXPECT_FLOAT_EQ(animation->DefaultClipLength(), 1.0f);
    EXPECT_FLOAT_EQ(animation->ClipLength("Turn"), 2.0f);

    Transform& t = other->transform();
    Step(30);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
    ASSERT_TRUE(animation->Play("Turn"));
    EXPECT_FALSE(animation->IsPlaying("Rise"));
    Step(60);  // half a pass of the 2 s loop: 45 degrees
    EXPECT_NEAR(t.localEulerAngles().y, 45.0f, 0.05f);
    animation->Stop();
    // Stop leaves the object in its current pose; the exact comparison below would catch a reset
    // to the base.
    const glm::quat held = t.localRotation();
    Step(30);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(t.localRotation(), held);

    // Play() restarts the default clip, which stops at its end.
    ASSERT_TRUE(animation->Play());
    // Ten frames more than the 60 the clip needs, so it has ended by itself.
    Step(70);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-6f);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log_.Contains("no clip 'Missing'"));
}

}  // namespace
