/*
 * Checks the tweens that move and scale objects, from the curve formulas up to whole runs in a
 * scene. Mover builds a hidden element with a known path, the test changes the settings it cares
 * about, and Show starts it. Time advances by whole frames of 1/60 s, so a position can be worked
 * out from the number of steps. Completions are counted by a small component bound to the tween's
 * action, and that count tells apart runs that end, repeat or turn round.
 */
#include "game/GameTypes.h"
#include "game/environment/Easing.h"
#include "game/environment/TransitionMove.h"
#include "game/environment/TransitionScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::EaseType;
using game::Easing;
using game::TransitionMove;
using game::TransitionScale;
using game::TweenType;

// Counts completion actions bound in the scene.
class CompletionCounter final : public engine::Component {
public:
    // Registers the method under a name, because Mover binds it to the completion action by the
    // string "Count".
    static void Reflect(engine::TypeBuilder<CompletionCounter>& type) { type.Method("Count", &CompletionCounter::Count); }
    void Count() { ++count; }
    int count = 0;
};

// With x = t / 2, linear gives 10 + 20x, ease-in 10 + 20x² and ease-out 10 + 20x(2 - x). At t = 1
// that is 20, 15 and 25. Time past the duration carries on along the curve: ease-in at t = 4 has x
// = 2 and gives 90. A type outside the enum gives 0, not the start value.
TEST(Easing, CurvesFollowTheirFormulasWithoutClampingTime) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // b = 10, c = 20 (from 10 to 30), d = 2.
    const Case cases[] = {
        {EaseType::Linear, 1.0f, 20.0f},      {EaseType::EaseInQuad, 1.0f, 15.0f},
        {EaseType::EaseOutQuad, 1.0f, 25.0f}, {EaseType::Linear, 0.5f, 15.0f},
        {EaseType::EaseInQuad, 0.5f, 11.25f}, {EaseType::EaseOutQuad, 0.5f, 18.75f},
        {EaseType::Linear, 3.0f, 40.0f},      {EaseType::EaseInQuad, 4.0f, 90.0f},
        {EaseType::EaseOutQuad, 2.0f, 30.0f}, {static_cast<EaseType>(7), 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Easing::changeValue(10.0f, 30.0f, c.t, 2.0f, c.type), c.expected)
            << static_cast<int>(c.type) << " at " << c.t;
    }
    EXPECT_EQ(Easing::changeVector2({0, 10}, {4, 30}, 1.0f, 2.0f, EaseType::Linear), glm::vec2(2, 20));
    // Each component is eased by itself: with x = 0.5 the factor is 0.25, so 1 + 2 · 0.25 = 1.5, 1
    // + 4 · 0.25 = 2, and the third stays at 1.
    EXPECT_EQ(Easing::changeVector3({1, 1, 1}, {3, 5, 1}, 1.0f, 2.0f, EaseType::EaseInQuad), glm::vec3(1.5f, 2, 1));
    EXPECT_EQ(Easing::changeVector3({1, 1, 1}, {3, 5, 1}, 1.0f, 2.0f, static_cast<EaseType>(-1)), glm::vec3(0.0f));
}

class TransitionTween : public testing_support::EngineFixture {
public:
    // Types are registered before a test adds components, and the counter is registered along with
    // them so that its method can be found by name. The tween module is what the transitions run
    // on.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::TypeRegistry::Instance().Add<CompletionCounter>("TransitionTestCompletionCounter");
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
    }

    // A UI element with a TransitionMove from (0, 0) to (100, -50), configured before it starts.
    TransitionMove* Mover(float duration = 1.0f) {
        element_ = World().CreateGameObject("Element");
        // Hidden first, so that the settings made here and by the test are complete when Show lets
        // the tween start.
        element_->SetActive(false);
        rect_ = element_->AddComponent<engine::RectTransform>();
        auto* move = element_->AddComponent<TransitionMove>();
        move->from = {0.0f, 0.0f};
        move->to = {100.0f, -50.0f};
        move->duration = duration;
        counter_ = element_->AddComponent<CompletionCounter>();
        move->completeAction.AddPersistentListener(*counter_, "Count");
        return move;
    }
    void Show() { element_->SetActive(true); }
    glm::vec2 At() const { return rect_->anchoredPosition(); }
    bool HasMover() const { return element_->GetComponent<TransitionMove>() != nullptr; }

    engine::GameObject* element_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    CompletionCounter* counter_ = nullptr;
};

TEST_F(TransitionTween, DefaultsSlideOnceWhenFirstShownThenRemoveThemselves) {
    TransitionMove* move = Mover();
    EXPECT_TRUE(move->runOnStart);
    EXPECT_TRUE(move->oneTime);
    EXPECT_EQ(move->type, TweenType::Once);
    Show();
    Step(30);  // 0.5 s, linear
    EXPECT_NEAR(At().x, 50.0f, 0.01f);
    EXPECT_NEAR(At().y, -25.0f, 0.01f);
    // The 61 steps in all are one more than the 60 that make up a second, which absorbs rounding.
    // The position is compared exactly, because a finished run must land on the end value itself.
    Step(31);
    EXPECT_EQ(At(), glm::vec2(100.0f, -50.0f));
    EXPECT_EQ(counter_->count, 1);
    EXPECT_FALSE(HasMover());
    // Another second passes to show that nothing moves the element once the component has gone.
    Step(60);
    EXPECT_EQ(At(), glm::vec2(100.0f, -50.0f));
}

TEST_F(TransitionTween, EachPlayModeAtTheEnds) {
    struct Case {
        TweenType type;
        glm::vec2 afterOnePointFiveSeconds;  // linear, 1 s each way
        int completionsAfterTwoPointFive;
    };
    const Case cases[] = {
        {TweenType::Once, {100.0f, -50.0f}, 1},
        {TweenType::Loop, {50.0f, -25.0f}, 2},      // restarted at from, half way again
        {TweenType::PingPong, {50.0f, -25.0f}, 2},  // on its way back
    };
    for (const Case& c : cases) {
        TransitionMove* move = Mover();
        move->type = c.type;
        // Left at its default, this flag would remove the looping tweens at their first end and
        // there would be no second run to look at.
        move->oneTime = false;
        Show();
        Step(90);
        EXPECT_NEAR(At().x, c.afterOnePointFiveSeconds.x, 0.05f) << static_cast<int>(c.type);
        EXPECT_NEAR(At().y, c.afterOnePointFiveSeconds.y, 0.05f) << static_cast<int>(c.type);
        // Reaches 2.5 s. Loop and PingPong have come to an end at 1 s and at 2 s, which makes two
        // completions, while Once stopped counting after the first.
        Step(60);
        EXPECT_EQ(counter_->count, c.completionsAfterTwoPointFive) << static_cast<int>(c.type);
        EXPECT_TRUE(HasMover());
        if (c.type == TweenType::PingPong) {
            EXPECT_EQ(move->dir_, 1);  // back at from after 2 s, heading out again
            EXPECT_NEAR(At().x, 50.0f, 0.05f);
        }
        // The next round builds a new element into the same members, so the old one is destroyed
        // while element_ still points to it.
        World().Destroy(*element_);
        Step();
    }
}

TEST_F(TransitionTween, PingPongAlternatesAndActsAtEveryTurn) {
    TransitionMove* move = Mover(0.5f);
    move->type = TweenType::PingPong;
    move->oneTime = false;
    Show();
    int turns = 0;
    int lastDir = move->dir_;
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s: five legs of 0.5 s
        Step();
        if (move->dir_ != lastDir) {
            ++turns;
            lastDir = move->dir_;
            // At a turn the element must be exactly at an end. A direction that has just become
            // negative means it reached the far end, a positive one that it is back at the start.
            EXPECT_EQ(At(), lastDir < 0 ? glm::vec2(100.0f, -50.0f) : glm::vec2(0.0f, 0.0f)) << "turn " << turns;
        }
    }
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(counter_->count, 5);
}

TEST_F(TransitionTween, OneTimeRemovesLoopingTweensAtTheirFirstCompletion) {
    for (TweenType type : {TweenType::Loop, TweenType::PingPong}) {
        Mover()->type = type;
        Show();
        Step(61);
        EXPECT_EQ(counter_->count, 1);
        EXPECT_FALSE(HasMover());
        // Takes the position at the moment of removal as the reference, since where the element
        // rests differs between the two play modes.
        const glm::vec2 left = At();
        Step(30);
        EXPECT_EQ(At(), left) << "a removed tween moves nothing";
        World().Destroy(*element_);
        Step();
    }
}

TEST_F(TransitionTween, ReversePlayRunsFromTheEndBackToFrom) {
    TransitionMove* move = Mover();
    move->runOnStart = false;
    move->type = TweenType::Once;
    Show();
    Step();
    EXPECT_EQ(At(), glm::vec2(0.0f));
    // Jumps to the end without playing. Playing in reverse then starts its clock at the full
    // duration of 1 s and counts down.
    move->resetPositionToEnd();
    EXPECT_EQ(At(), glm::vec2(100.0f, -50.0f));
    move->playReverse();
    EXPECT_FLOAT_EQ(move->t_, 1.0f);
    EXPECT_EQ(move->dir_, -1);
    // 15 frames take 0.25 s off the clock, leaving 0.75 s, so x is 75. The 46 that follow bring
    // the total to 61 and the element back to the start.
    Step(15);
    EXPECT_NEAR(At().x, 75.0f, 0.05f);
    Step(46);
    EXPECT_EQ(At(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(counter_->count, 1);

    // Forward again (the component is gone after its first completion unless oneTime is clear).
    EXPECT_FALSE(HasMover());
}

TEST_F(TransitionTween, EaseCurvesShapeTheRun) {
    struct Case {
        EaseType easing;
        float halfWayX;
    };
    for (const Case& c : {Case{EaseType::Linear, 50.0f}, Case{EaseType::EaseInQuad, 25.0f}, Case{EaseType::EaseOutQuad, 75.0f}}) {
        TransitionMove* move = Mover();
        move->easing = c.easing;
        Show();
        // Half the duration gives x = 0.5, so ease-in has covered 0.25 of the 100 units and
        // ease-out 0.75.
        Step(30);
        EXPECT_NEAR(At().x, c.halfWayX, 0.1f) << static_cast<int>(c.easing);
        World().Destroy(*element_);
        Step();
    }
}

TEST_F(TransitionTween, TimingSetsByIndexAndTheirDelay) {
    TransitionMove* move = Mover();
    move->runOnStart = false;
    move->oneTime = false;
    move->delay = 0.5f;
    // The delay of set 1 is deliberately different from the component's 0.5 s, so the frame in
    // which the run begins shows which of the two was used.
    move->transitionParams = {game::TransitionParams{2.0f, 0.0f, EaseType::Linear},
                              game::TransitionParams{0.5f, 3.0f, EaseType::Linear}};
    Show();
    Step();

    // Set 0: no delay, 2 s: it moves in the frame it starts.
    move->start(true, 0);
    Step();
    EXPECT_GT(At().x, 0.0f);
    Step(59);
    // 60 frames are 1 s of the 2 s in this set, so the element is half way. Under the component's
    // own duration of 1 s it would have arrived.
    EXPECT_NEAR(At().x, 50.0f, 0.1f);
    Step(61);
    EXPECT_EQ(counter_->count, 1);

    // Set 1: its positive delay waits the component's own 0.5 s, not its 3 s.
    move->start(true, 1);
    EXPECT_FALSE(move->isRunning_);
    // 29 frames are about 0.48 s, still inside the delay, and two more make about 0.52 s. Waiting
    // the 3 s of the set would leave the tween idle here.
    Step(29);
    EXPECT_FALSE(move->isRunning_);
    Step(2);
    EXPECT_TRUE(move->isRunning_);
    Step(31);
    EXPECT_EQ(counter_->count, 2);

    // -1 and an index outside the list fall back to the component's own timing (1 s, delay 0.5).
    for (int index : {-1, 5}) {
        move->start(true, index);
        // The timing is already chosen when start returns, so the fallback can be read without
        // waiting for the delay to pass.
        EXPECT_FLOAT_EQ(move->currentParam_.duration, 1.0f);
        EXPECT_FLOAT_EQ(move->currentParam_.delay, 0.5f);
    }
}

TEST_F(TransitionTween, OnceDropsRunTimeActionsAndKeepsSceneBoundOnes) {
    TransitionMove* move = Mover(0.25f);
    move->runOnStart = false;
    move->oneTime = false;
    int runTime = 0;
    move->completeAction.AddListener([&runTime] { ++runTime; });
    Show();
    Step();
    move->playForward();
    // 20 frames are a third of a second, enough for the 0.25 s run to finish. The listener added
    // in code is dropped by that first completion, while the bound one stays and counts the second
    // run too.
    Step(20);
    move->playForward();
    Step(20);
    EXPECT_EQ(runTime, 1);
    EXPECT_EQ(counter_->count, 2);
}

TEST_F(TransitionTween, FreezesWhilePausedAndWhileHidden) {
    Mover();
    Show();
    Step(30);
    const float halfWay = At().x;
    // A time scale of 0 makes frames pass without advancing the tween.
    Eng().time().SetTimeScale(0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(At().x, halfWay);
    Eng().time().SetTimeScale(1.0f);
    element_->SetActive(false);
    Step(30);
    element_->SetActive(true);
    Step();
    // Only the single frame after showing it again counts: 100 units a second over 1/60 s is about
    // 1.67. Had the hidden half second been caught up, the element would be at its end.
    EXPECT_NEAR(At().x, halfWay + 100.0f / 60.0f, 0.05f);
    element_->GetComponent<TransitionMove>()->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(At().x, halfWay + 100.0f / 60.0f, 0.05f);
}

TEST_F(TransitionTween, ScaleTweenScalesItsObject) {
    engine::GameObject* object = World().CreateGameObject("Badge");
    object->SetActive(false);
    auto* scale = object->AddComponent<TransitionScale>();
    scale->from = glm::vec3(0.0f);
    scale->to = glm::vec3(2.0f, 2.0f, 1.0f);
    scale->duration = 0.5f;
    scale->easing = EaseType::EaseOutQuad;
    object->SetActive(true);
    // 15 frames are half of the 0.5 s, where ease-out has covered 0.75 of the way, so the scale is
    // 2 · 0.75 = 1.5.
    Step(15);
    EXPECT_NEAR(object->transform().localScale().x, 1.5f, 0.01f);
    Step(16);
    EXPECT_EQ(object->transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    // The scale tween follows the same default as the move: it removes itself after its first
    // completion and leaves the object at the end value.
    EXPECT_EQ(object->GetComponent<TransitionScale>(), nullptr);
}

}  // namespace
