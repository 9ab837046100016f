/*
 * Drives a TweenSystem inside a test engine frame by frame and checks what tweens leave in
 * transforms, callbacks and handles. Tests start tweens through Tweens, often with settings
 * chained on the returned TweenHandle, and then call Step to move the clock and the module on. The
 * expected numbers rest on 60 frames per second, so a one-second tween spans 60 frames. Checks for
 * an exact end value run at least one frame longer, because summed frame times may fall just short
 * of the duration.
 */
#include "engine/core/MathUtil.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Counts the completion calls it receives.
class Receiver : public Component {
public:
    int done = 0;
    // OnComplete finds Done by this registered name, so the string here and the one in the tests
    // must match.
    static void Reflect(TypeBuilder<Receiver>& type) { type.Method("Done", &Receiver::Done); }
    void Done() { ++done; }
};

class TweenTest : public testing_support::EngineFixture {
protected:
    // The base SetUp has to come first, as the later lines use the engine and scene. The
    // registrations repeat before each test, so they must tolerate types that are already
    // registered.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTweenTypes(TypeRegistry::Instance());
        TypeRegistry::Instance().Add<Receiver>("TweenTestReceiver");
        tweens_ = &Eng().AddModule(std::make_unique<TweenSystem>());
        object_ = World().CreateGameObject("Mover");
    }
    float X() const { return object_->transform().localPosition().x; }
    // A linear local move from x = 0 to x = 10.
    TweenHandle MoveX(float seconds = 1.0f) {
        return Tweens::MoveToLocal(*object_, {10, 0, 0}, seconds).SetEase(Ease::Linear);
    }

    TweenSystem* tweens_ = nullptr;
    GameObject* object_ = nullptr;
};

TEST_F(TweenTest, AdvancesByScaledTimeUnlessItIgnoresTheTimeScale) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int frames;
        float expectedX;
    };
    // At scale 3, 10 frames count as 3 * 10 / 60 = 0.5 s, hence x = 5; at scale 0 only the tween
    // that ignores the scale moves.
    const Case cases[] = {{1, false, 30, 5.0f}, {3, false, 10, 5.0f}, {0, false, 30, 0.0f}, {0, true, 30, 5.0f}, {3, true, 30, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " ignore " << c.ignoreTimeScale);
        object_->transform().SetLocalPosition({0, 0, 0});
        Eng().time().SetTimeScale(c.timeScale);
        TweenHandle tween = MoveX().SetIgnoreTimeScale(c.ignoreTimeScale);
        Step(c.frames);
        EXPECT_NEAR(X(), c.expectedX, 1e-3f);
        // The cases stop short of the end; a tween left running would clash with the next case's
        // move.
        tween.Kill();
        Step();
    }
}

TEST_F(TweenTest, LoopsRestartPingPongAndEndOnTheirLastValue) {
    struct Case {
        LoopType type;
        int loops;
        int sampleFrame;
        float sampleX;
        int endFrame;  // -1: never ends
        float endX;
    };
    // One leg takes 60 frames. Frame 75 is 15 frames into the second leg, giving 2.5 after a
    // restart or 10 - 2.5 = 7.5 on the way back. A PingPong loop counts both legs, so two loops
    // last 2 * 120 = 240 frames.
    const Case cases[] = {
        {LoopType::None, 3, 15, 2.5f, 60, 10.0f},       // the count is ignored without a loop type
        {LoopType::Restart, 2, 75, 2.5f, 120, 10.0f},   // second cycle jumped back to the start
        {LoopType::PingPong, 2, 75, 7.5f, 240, 0.0f},   // round trips end on the start value
        {LoopType::Restart, -1, 315, 2.5f, -1, 0.0f},   // endless
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop type " << static_cast<int>(c.type) << " x" << c.loops);
        object_->transform().SetLocalPosition({0, 0, 0});
        TweenHandle tween = MoveX().SetLoops(c.loops, c.type);
        Step(c.sampleFrame);
        EXPECT_NEAR(X(), c.sampleX, 1e-3f);
        if (c.endFrame < 0) {
            Step(600);
            EXPECT_TRUE(tween.IsPlaying());
            tween.Kill();
        } else {
            // Stops one frame before the end, for example 15 + (60 - 15 - 1) = 59, so that an
            // early finish shows; the next two frames reach 61.
            Step(c.endFrame - c.sampleFrame - 1);
            EXPECT_TRUE(tween.IsPlaying()) << "ended early";
            Step(2);
            EXPECT_FALSE(tween.IsActive());
            EXPECT_EQ(X(), c.endX);
        }
        Step();
    }
}

TEST_F(TweenTest, DefaultEaseDelayAndSpeedBasedDuration) {
    // Ease-out-exponential by default: 97% of the way at half time.
    Tweens::MoveToLocal(*object_, {10, 0, 0}, 1.0f);
    Step(30);
    EXPECT_NEAR(X(), 9.6875f, 1e-2f);
    Step(31);
    EXPECT_EQ(X(), 10.0f);

    // A delay waits first; 10 units at 5 per second take 2 s.
    object_->transform().SetLocalPosition({0, 0, 0});
    // SetSpeedBased makes the 5 passed as seconds mean units per second. With the delay the move
    // ends at frame 30 + 120 = 150.
    TweenHandle tween = MoveX(5.0f).SetSpeedBased().SetDelay(0.5f);
    Step(29);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(X(), 0.0f);
    Step(61);  // 1 s after the delay
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Step(61);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, MoveToAnObjectReadsItsPositionWhenTheTweenStarts) {
    GameObject* marker = World().CreateGameObject("Marker");
    marker->transform().SetPosition({0, 0, 5});
    Tweens::MoveTo(*object_, *marker, 0.5f).SetDelay(0.25f);
    marker->transform().SetPosition({0, 0, 8});  // before the start: counts
    // The delay ends at frame 15, so the tween has already run for five frames when the marker
    // moves again.
    Step(20);
    marker->transform().SetPosition({0, 0, -3});  // after the start: ignored
    Step(30);
    EXPECT_EQ(object_->transform().position(), glm::vec3(0, 0, 8));

    // Only y: the x written by someone else meanwhile stays.
    Tweens::MoveToY(*object_, 2.0f, 0.5f);
    Step(10);
    // Writes back the tweened y and changes x, so the end value shows whether the tween touches x.
    object_->transform().SetPosition({7, object_->transform().position().y, 8});
    Step(30);
    EXPECT_EQ(object_->transform().position(), glm::vec3(7, 2, 8));
}

TEST_F(TweenTest, RotationsTakeTheShorterWayAndTurnsDoNotWrap) {
    Transform& t = object_->transform();
    t.SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees through 0 but 340 the other way, so half time lands on 0.
    Tweens::RotateToLocal(*object_, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_LT(math::Angle(t.localRotation(), math::EulerToQuat({0, 0, 0})), 0.01f);  // via 0, not via 180
    Step(31);
    EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 1e-3f);

    // A target below 0 is fine and reads back in [0, 360).
    Tweens::RotateTo(*object_, {0, -90, 0}, 0.5f);
    Step(31);
    EXPECT_NEAR(t.eulerAngles().y, 270.0f, 1e-3f);

    // Two full turns: half way is one full turn (not a short way of zero), the end is the start.
    const glm::quat start = t.localRotation();
    Tweens::RotateBy(*object_, {0, 2, 0}, 1.0f).SetEase(Ease::Linear);
    // RotateBy counts in turns, so a quarter of two turns is 180 degrees. A sample at half time
    // would look like the start and could not tell a full turn from none.
    Step(15);
    EXPECT_LT(math::Angle(t.localRotation(), start * math::EulerToQuat({0, 180, 0})), 0.01f);
    Step(46);
    EXPECT_LT(math::Angle(t.localRotation(), start), 1e-3f);
}

TEST_F(TweenTest, NewerTweenOfTheSameKindStopsTheOlderWhereItStands) {
    TweenHandle older = MoveX();
    Step(30);
    // A world move is the same kind as a local move.
    TweenHandle newer = Tweens::MoveTo(*object_, glm::vec3(5, 4, 0), 1.0f).SetEase(Ease::Linear);
    // The newer move both starts and ends at x = 5, so a further write by the older one would show
    // as a larger x.
    Step();
    EXPECT_FALSE(older.IsActive());
    EXPECT_TRUE(newer.IsPlaying());
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Step(60);
    EXPECT_EQ(object_->transform().position(), glm::vec3(5, 4, 0));
}

TEST_F(TweenTest, IdenticalNewcomerIsDroppedAndOtherKindsRunSideBySide) {
    TweenHandle older = MoveX();
    TweenHandle scale = Tweens::ScaleTo(*object_, {2, 2, 2}, 1.0f);
    Step(30);
    TweenHandle again = MoveX();
    Step();
    EXPECT_FALSE(again.IsActive());
    EXPECT_TRUE(older.IsPlaying());
    EXPECT_TRUE(scale.IsPlaying());
    // Had the newcomer replaced the older tween, it would have started from x = 5 with a full
    // second to go, leaving x near 7.6 here instead of 10.
    Step(30);  // the older one ends on its own schedule
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(object_->transform().localScale(), glm::vec3(2, 2, 2));
}

TEST_F(TweenTest, DelayedTweenConflictsOnlyWhenItStarts) {
    TweenHandle older = MoveX();
    TweenHandle delayed = Tweens::MoveToLocal(*object_, {-10, 0, 0}, 1.0f).SetDelay(0.5f);
    // Frame 20 lies inside the delay of 30 frames and frame 31 just past it, while the older tween
    // would run to frame 60.
    Step(20);
    EXPECT_TRUE(older.IsPlaying());
    Step(11);
    EXPECT_FALSE(older.IsActive());
    EXPECT_TRUE(delayed.IsPlaying());
}

TEST_F(TweenTest, SameKindStartedInOneFrameLeavesOnlyTheNewer) {
    // A world turn immediately replaced by a local reset: the older never writes.
    Transform& t = object_->transform();
    TweenHandle world = Tweens::RotateTo(*object_, {0, 90, 0}, 0.05f);
    TweenHandle local = Tweens::RotateToLocal(*object_, {0, 0, 0}, 0.01f);
    // One frame is about 0.0167 s, longer than the 0.01 s reset, so the newer tween starts and
    // finishes in this Step. The older one would need three frames.
    Step();
    EXPECT_FALSE(world.IsActive());
    EXPECT_LT(math::Angle(t.localRotation(), glm::quat(1, 0, 0, 0)), 1e-4f);
    EXPECT_FALSE(local.IsActive());
}

TEST_F(TweenTest, HiddenTargetPausesAndResumesOnShow) {
    TweenHandle tween = MoveX();
    Step(15);
    object_->SetActive(false);
    // Twice the tween's length passes while hidden, yet the tween still counts as playing. Once
    // shown, 15 + 30 = 45 played frames give 7.5.
    Step(120);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    object_->SetActive(true);
    Step(30);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    Step(16);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletionCallIsDeliveredOnceToTheTweenedOrNamedObject) {
    auto* first = object_->AddComponent<Receiver>();
    auto* second = object_->AddComponent<Receiver>();
    GameObject* other = World().CreateGameObject("Other");
    auto* elsewhere = other->AddComponent<Receiver>();

    MoveX(0.5f).SetLoops(2, LoopType::PingPong).OnComplete("Done");
    Tweens::ScaleTo(*object_, {3, 3, 3}, 0.5f).OnComplete("Done", *other);
    // The scale ends at frame 30, the two round trips at frame 120.
    Step(31);
    EXPECT_EQ(elsewhere->done, 1);
    EXPECT_EQ(first->done, 0);  // two round trips of 2 x 0.5 s: only at the very end
    Step(90);
    EXPECT_EQ(first->done, 1);
    EXPECT_EQ(second->done, 1);
    Step(120);
    EXPECT_EQ(first->done, 1);
    EXPECT_EQ(elsewhere->done, 1);

    // Killed, or replaced by a newer tween: no call.
    MoveX().OnComplete("Done").Kill();
    TweenHandle replaced = Tweens::MoveToLocal(*object_, {1, 0, 0}, 1.0f).OnComplete("Done");
    Step();
    Tweens::MoveToLocal(*object_, {2, 0, 0}, 0.1f);
    // Runs past the second the replaced tween would have needed, so a late call from it would show
    // in done.
    Step(120);
    EXPECT_FALSE(replaced.IsActive());
    EXPECT_EQ(first->done, 1);
}

TEST_F(TweenTest, TweensEndSilentlyWithTheirTargetAndSurviveTheirStarter) {
    auto* receiver = object_->AddComponent<Receiver>();
    TweenHandle tween = MoveX().OnComplete("Done");
    receiver->StopAllCoroutines();
    receiver->CancelInvoke();
    World().Destroy(*receiver);
    Step(10);
    EXPECT_TRUE(tween.IsPlaying());  // the starter is gone, the tween is not

    // From here on object_ must not be used. The tween still has Done as its completion, but has
    // to end without a warning.
    World().Destroy(*object_);
    Step(120);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens_->Count(), 0u);
    EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 0);
}

TEST_F(TweenTest, SceneUnloadEndsTweensExceptOnSurvivors) {
    GameObject* survivor = World().CreateGameObject("Keeper");
    survivor->SetSurvivesSceneLoad(true);
    TweenHandle kept = Tweens::MoveToLocal(*survivor, {4, 0, 0}, 1.0f);
    TweenHandle dropped = MoveX();
    Step(5);
    Eng().SetSceneBuilder([](const std::string&, Scene&) { return true; });
    // The handles are checked right after the load with no Step in between, so the dropping has to
    // happen within the load itself.
    ASSERT_TRUE(Eng().LoadSceneNow("Next"));
    EXPECT_FALSE(dropped.IsActive());
    EXPECT_TRUE(kept.IsPlaying());
    Step(60);
    EXPECT_EQ(survivor->transform().localPosition(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, ShakeStaysWithinTheFallingAmountAndRestoresTheStart) {
    Transform& t = object_->transform();
    const glm::vec3 start(1, 2, 3);
    t.SetLocalPosition(start);
    const glm::vec3 amount(0, 10, 0);
    Tweens::ShakePosition(*object_, amount, 0.5f);
    bool moved = false;
    // The allowed offset falls linearly over 30 frames: at frame 15 it is 10 * (1 - 15 / 30) = 5.
    // Axes with amount 0 must not move at all.
    for (int frame = 1; frame <= 29; ++frame) {
        Step();
        const glm::vec3 p = t.localPosition();
        const float allowed = 10.0f * (1.0f - frame / 30.0f) + 1e-3f;
        EXPECT_EQ(p.x, start.x);
        EXPECT_EQ(p.z, start.z);
        EXPECT_LE(std::abs(p.y - start.y), allowed) << "frame " << frame;
        moved = moved || p.y != start.y;
    }
    // Without this check a shake that never moves would pass the loop.
    EXPECT_TRUE(moved);
    Step(2);
    EXPECT_EQ(t.localPosition(), start);

    const glm::quat rotation = math::EulerToQuat({10, 20, 30});
    t.SetLocalRotation(rotation);
    Tweens::ShakeRotation(*object_, {3, 3, 3}, 0.2f);
    Step(20);
    EXPECT_EQ(t.localRotation(), rotation);
}

TEST_F(TweenTest, ValueTweenHandsOutNumbersAndEndsExactly) {
    std::vector<float> values;
    // The callback writes to a local vector by reference, so the vector has to outlive the tween.
    Tweens::Value(*object_, 1.0f, 0.0f, 0.5f, [&values](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Step(40);
    ASSERT_GE(values.size(), 30u);
    // Index 14 is the fifteenth call; with one call per frame that is 15 / 30 of the way from 1 to
    // 0.
    EXPECT_NEAR(values[14], 0.5f, 1e-3f);
    EXPECT_EQ(values.back(), 0.0f);
    const std::size_t delivered = values.size();
    Step(10);
    EXPECT_EQ(values.size(), delivered);  // nothing after the end
}

}  // namespace
