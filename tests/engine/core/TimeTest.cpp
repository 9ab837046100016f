/*
 * Checks when delayed calls, coroutines and fixed steps run relative to frames, game time and real
 * time. A Clock component writes a log line at each point its methods reach, often with the frame
 * number, and the tests advance the engine by whole frames and compare that log. The fixture
 * creates one Clock per test, so calls and coroutines started on it share the same log and
 * counter.
 */
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records when its delayed calls and sequences run, in game seconds and frames.
class Clock : public Component {
public:
    std::vector<std::string> events;
    // Shared by all running copies of Counting, so two copies raise it twice as fast.
    int ticks = 0;

    static void Reflect(TypeBuilder<Clock>& type) {
        // Invoke, CancelInvoke and IsInvoking refer to these methods by the names given here, so a
        // rename must be made in both places.
        type.Method("Ring", &Clock::Ring).Method("Ring2", &Clock::Ring2).Method("CancelRing2", &Clock::CancelRing2);
    }
    void Ring() { events.push_back("ring@" + std::to_string(time().FrameCount())); }
    void Ring2() { events.push_back("ring2@" + std::to_string(time().FrameCount())); }
    void CancelRing2() {
        events.push_back("cancel");
        CancelInvoke("Ring2");
    }

    Task WaitThenMark(float seconds) {
        events.push_back("begin");
        co_await WaitSeconds(seconds);
        events.push_back("waited@" + std::to_string(time().FrameCount()));
    }
    // Started in frame f, this logs f0 in f, f1 and eof both in f+1, and zero in f+2.
    Task Frames() {
        events.push_back("f0@" + std::to_string(time().FrameCount()));
        co_await WaitNextFrame();
        events.push_back("f1@" + std::to_string(time().FrameCount()));
        co_await WaitEndOfFrame();
        events.push_back("eof@" + std::to_string(time().FrameCount()));
        co_await WaitSeconds(0.0f);
        events.push_back("zero@" + std::to_string(time().FrameCount()));
    }
    // Awaiting Inner runs it straight away up to its own first wait, so "inner" is logged before
    // StartCoroutine returns.
    Task Nested() {
        events.push_back("outer");
        co_await Inner();
        events.push_back("outer-after");
    }
    Task Inner() {
        events.push_back("inner");
        co_await WaitNextFrame();
        events.push_back("inner-after");
    }
    // Has no exit of its own; it ends when it is stopped or its component is destroyed. The first
    // tick comes before the first wait.
    Task Counting() {
        while (true) {
            ++ticks;
            co_await WaitSeconds(0.1f);
        }
    }
    Task HideSelfThenWait() {
        events.push_back("hiding");
        // Hiding the object stops this coroutine, but code already running cannot be cut short, so
        // it goes on until the next co_await and is not resumed after that.
        gameObject()->SetActive(false);
        events.push_back("still running");
        co_await WaitNextFrame();
        events.push_back("never");
    }
    // The flag is read through the pointer at later frames, so it must outlive the coroutine.
    Task Until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        events.push_back("until@" + std::to_string(time().FrameCount()));
    }
    Task RealWait() {
        co_await WaitRealSeconds(0.5f);
        events.push_back("real@" + std::to_string(time().FrameCount()));
    }
};

class TimeTest : public testing_support::EngineFixture {
protected:
    // Leaves each test with an active Clock that has already been through one frame, so frame
    // counts are taken relative to the current one.
    void SetUp() override {
        EngineFixture::SetUp();
        TypeRegistry::Instance().Add<Clock>("Clock");
        clock_ = World().CreateGameObject("Clock")->AddComponent<Clock>();
        Step();  // started
    }
    Clock* clock_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(TimeTest, DelayedCallsAndWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        float realSeconds;  // run for this long
        bool ran;
    };
    // 1 game second at scale 1 needs ~1 s of frames, at 3 a third of that; at 0 it never comes.
    const std::vector<Case> cases = {{1.0f, 0.95f, false}, {1.0f, 1.05f, true}, {3.0f, 0.30f, false},
                                     {3.0f, 0.36f, true},  {0.0f, 5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " for " << c.realSeconds << " s");
        clock_->events.clear();
        Eng().time().SetTimeScale(c.scale);
        clock_->Invoke("Ring", 1.0f);
        clock_->StartCoroutine(clock_->WaitThenMark(1.0f));
        RunFor(c.realSeconds);
        // "begin" is logged as soon as the coroutine starts, so three entries mean that both the
        // delayed call and the wait have finished. At scale 3, 0.30 s gives 0.90 game seconds and
        // 0.36 s gives 1.08.
        const bool rang = clock_->events.size() == 3;
        EXPECT_EQ(rang, c.ran);
        // The cases share one Clock, so a call or wait left over from a case that ended early
        // would otherwise log into the next one.
        clock_->CancelInvoke();
        clock_->StopAllCoroutines();
        Eng().time().SetTimeScale(1.0f);
    }
}

TEST_F(TimeTest, ZeroDelayRunsInTheSameFramesTimerPassEvenAtTimeScaleZero) {
    Eng().time().SetTimeScale(0.0f);
    const long long frame = Eng().time().FrameCount();
    clock_->Invoke("Ring", 0.0f);
    clock_->Invoke("Ring2", -1.0f);  // negative counts as zero, kept in scheduling order
    Step();
    EXPECT_EQ(clock_->events, (Lines{"ring@" + std::to_string(frame + 1), "ring2@" + std::to_string(frame + 1)}));
}

TEST_F(TimeTest, CancellingDuringAPassStopsLaterCallsOfThatPass) {
    // All three calls fall due in the same pass and run in scheduling order: the first cancels
    // Ring2, which is already due, and Ring still runs.
    clock_->Invoke("CancelRing2", 0.5f);
    clock_->Invoke("Ring2", 0.5f);
    clock_->Invoke("Ring", 0.5f);
    RunFor(0.6f);
    ASSERT_EQ(clock_->events.size(), 2u);
    EXPECT_EQ(clock_->events[0], "cancel");
    // rfind with position 0 matches a prefix, which leaves the exact frame number open.
    EXPECT_EQ(clock_->events[1].rfind("ring@", 0), 0u);
    EXPECT_FALSE(clock_->IsInvoking("Ring2"));
}

TEST_F(TimeTest, FrameWaitsResumeInOrder) {
    const long long f = Eng().time().FrameCount();
    auto n = [&](long long d) { return std::to_string(f + d); };
    clock_->StartCoroutine(clock_->Frames());
    EXPECT_EQ(clock_->events, (Lines{"f0@" + n(0)})) << "runs at once up to its first wait";
    Step();
    EXPECT_EQ(clock_->events, (Lines{"f0@" + n(0), "f1@" + n(1), "eof@" + n(1)}));
    Step();
    EXPECT_EQ(clock_->events.back(), "zero@" + n(2)) << "a 0 s wait resumes next frame";
}

TEST_F(TimeTest, NestedSequencesRunInlineAndStopWithTheirCaller) {
    auto handle = clock_->StartCoroutine(clock_->Nested());
    EXPECT_EQ(clock_->events, (Lines{"outer", "inner"}));
    Step();
    // Inner finishing resumes its caller in the same frame, without another frame in between.
    EXPECT_EQ(clock_->events, (Lines{"outer", "inner", "inner-after", "outer-after"}));
    EXPECT_FALSE(clock_->IsCoroutineRunning(handle));

    clock_->events.clear();
    handle = clock_->StartCoroutine(clock_->Nested());
    // The handle belongs to the outer coroutine, yet stopping it also drops Inner, which is the
    // one suspended at this point.
    clock_->StopCoroutine(handle);
    Step(2);
    EXPECT_EQ(clock_->events, (Lines{"outer", "inner"}));
}

TEST_F(TimeTest, WaitsAreFrameQuantisedAndStopAllStopsEveryCopy) {
    clock_->StartCoroutine(clock_->Counting());
    clock_->StartCoroutine(clock_->Counting());
    RunFor(1.0f);
    // Two copies, each ticking about every 0.1 s (rounded up to whole 1/60 s frames).
    EXPECT_GE(clock_->ticks, 2 * 9);
    // A copy ticks once at the start and then after each wait. Waits of exactly 6 frames give 11
    // ticks in 60 frames, and waits rounded up to 7 frames give 9.
    EXPECT_LE(clock_->ticks, 2 * 11);
    clock_->StopAllCoroutines();
    const int after = clock_->ticks;
    RunFor(0.5f);
    EXPECT_EQ(clock_->ticks, after);
}

TEST_F(TimeTest, HidingStopsSequencesForGoodButKeepsDelayedCalls) {
    clock_->Invoke("Ring", 0.2f);
    clock_->StartCoroutine(clock_->HideSelfThenWait());
    EXPECT_EQ(clock_->events, (Lines{"hiding", "still running"})) << "runs on to its next wait";
    RunFor(0.5f);
    ASSERT_EQ(clock_->events.size(), 3u);
    EXPECT_EQ(clock_->events[2].rfind("ring@", 0), 0u) << "delayed calls fire on hidden objects";
    clock_->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(clock_->events.size(), 3u) << "a stopped sequence is not restarted by a show";
    EXPECT_EQ(clock_->RunningCoroutineCount(), 0u);
}

TEST_F(TimeTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    clock_->gameObject()->SetActive(false);
    auto handle = clock_->StartCoroutine(clock_->WaitThenMark(1.0f));
    EXPECT_TRUE(handle.IsEmpty());
    // Not even "begin" is logged: calling WaitThenMark only creates the task, and the refused
    // start means its body does not run.
    EXPECT_TRUE(clock_->events.empty());
    EXPECT_TRUE(log_.Contains("cannot start a timed sequence while the object is inactive"));
}

TEST_F(TimeTest, ConditionAndRealTimeWaitsIgnoreTheTimeScale) {
    bool flag = false;
    Eng().time().SetTimeScale(0.0f);
    clock_->StartCoroutine(clock_->Until(&flag));
    clock_->StartCoroutine(clock_->RealWait());
    // Three frames are about 0.05 s of real time, well short of the 0.5 s wait, and the condition
    // is still false.
    Step(3);
    EXPECT_TRUE(clock_->events.empty());
    flag = true;
    Step();
    ASSERT_EQ(clock_->events.size(), 1u);
    // Together with the four frames already run, this passes 0.5 s of real time even though game
    // time stands still.
    RunFor(0.5f);
    EXPECT_EQ(clock_->events.size(), 2u);
}

TEST_F(TimeTest, DestroyedComponentsDropTheirCallsAndSequences) {
    clock_->Invoke("Ring", 0.1f);
    clock_->StartCoroutine(clock_->Counting());
    World().Destroy(*clock_->gameObject());
    RunFor(0.5f);  // nothing may touch the freed component
    // Destroying the owner also removes its pending calls from the scheduler, beyond keeping them
    // from firing.
    EXPECT_EQ(Eng().scheduler().PendingCallCount(), 0u);
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    for (const auto& c : std::vector<Case>{{1.0f, 60, 50}, {3.0f, 60, 150}, {0.0f, 60, 0}}) {
        Eng().time().SetTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            // Drives the clock directly without running engine frames, so the counted steps are
            // not also consumed by the engine loop.
            Eng().time().BeginFrame(kFrame);
            steps += Eng().time().TakeFixedSteps();
        }
        // 60 frames of 1/60 s make one second and 50 steps, or 150 at scale 3. The tolerance of
        // one covers a part step left over at either end.
        EXPECT_NEAR(steps, c.expectedSteps, 1) << "scale " << c.scale;
    }
}

}  // namespace
