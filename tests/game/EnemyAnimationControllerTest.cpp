/*
 * Checks how the enemy's animation controller reacts to its patrol and to the alert, and how
 * scripts drive it. A patrol leg sets a walking animation; arriving at a marker plays that
 * marker's own animation and sound, moves the hint on and switches player detection, unless the
 * enemy is distracted. The tests build a route, start the patrol and step until the animator's
 * State changes, because arrival times depend on walking. The last two tests cover the event
 * subscriptions and the calls made by name.
 */
#include "tests/game/EnemyFixture.h"

#include "game/ui/hud/HintManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MathUtil.h"

#include <cmath>
#include <string>
#include <vector>

namespace enemy_testing {
namespace {

using game::Enemy_States;
using game::Enemy_States_Detection;

class EnemyAnimationControllerTest : public EnemyFixture {
public:
    // Route: a dancing stop with an arrival sound and the hint step, then a plain marker.
    void BuildArrivalScene(Enemy_States_Detection detection, bool updateHint) {
        MakeEnemy({.alert = true});
        game::WayPoint* dance = AddWayPoint({3.0f, 0.0f, 0.0f}, 2.0f);
        dance->animationToPlay = Enemy_States::Dancing;
        dance->playerDetection = detection;
        dance->shouldUpdateHint = updateHint;
        auto* sound = dance->gameObject()->AddComponent<engine::AudioSource>();
        // Without this the sound could start by itself, and its playing would not prove the
        // arrival.
        sound->SetPlayOnAwake(false);
        engine::AudioClipResult clip = engine::AudioClip::FromSamples("arrival", 1, 100, std::vector<std::int16_t>(500, 1000));
        ASSERT_TRUE(clip) << clip.error;
        sound->SetClip(clip.clip);
        dance->myAudioOnWayPointReach = sound;
        sound_ = sound;
        game::WayPoint* next = AddWayPoint({6.0f, 0.0f, 0.0f});
        // The second leg has its own walking animation, so the end of the dance can be told from
        // the first leg.
        next->animationToReachWaypoint = Enemy_States::SneakWalk;

        engine::GameObject* hud = World().CreateGameObject("Hint");
        hints_ = hud->AddComponent<game::HintManager>();
        hints_->instructions = {"first", "second"};
    }

    engine::AudioSource* sound_ = nullptr;
    game::HintManager* hints_ = nullptr;
};

TEST_F(EnemyAnimationControllerTest, ArrivalPlaysTheMarkersAnimationSoundHintStepAndDetectionSwitch) {
    struct Case {
        const char* name;
        Enemy_States_Detection detection;
        bool updateHint;
        bool lookingAfter;
        const char* line;
    };
    const Case cases[] = {
        {"detect with hint", Enemy_States_Detection::detect, true, true, "Startttt"},
        {"notDetect without hint", Enemy_States_Detection::notDetect, false, false, "Stopppp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        BuildArrivalScene(c.detection, c.updateHint);
        alert_->foundPlayer = c.lookingAfter;  // the opposite of what the arrival leaves
        StartPatrol();
        // Waits until the enemy is under way, so that the silence checked next is the silence
        // before the arrival.
        ASSERT_TRUE(StepUntil([&] { return State() == static_cast<int>(Enemy_States::Walk); }, 1.0f));
        EXPECT_FALSE(sound_->isPlaying());

        ASSERT_TRUE(StepUntil([&] { return State() == static_cast<int>(Enemy_States::Dancing); }, 5.0f));
        const double arrived = Now();
        EXPECT_TRUE(sound_->isPlaying());
        // The index starts at -1; one step makes it 0, the first instruction.
        EXPECT_EQ(hints_->instructionIndex, c.updateHint ? 0 : -1);
        EXPECT_EQ(alert_->isLookingForTarget(), c.lookingAfter);
        EXPECT_TRUE(log_.Contains(c.line));

        // It dances for the marker's wait time; the next leg sets that leg's animation.
        ASSERT_TRUE(StepUntil([&] { return State() != static_cast<int>(Enemy_States::Dancing); }, 3.0f));
        // Matches the wait time of 2 given to the dancing marker.
        EXPECT_NEAR(Now() - arrived, 2.0, 0.05);
        EXPECT_EQ(State(), static_cast<int>(Enemy_States::SneakWalk));
    }
}

TEST_F(EnemyAnimationControllerTest, ArrivalWhileDistractedRaisesNoArrivalBehaviour) {
    BuildArrivalScene(Enemy_States_Detection::notDetect, true);
    StartPatrol();
    // The marker's collider is on while the enemy walks to it and goes off at the arrival. A
    // distracted arrival changes no animation, so the collider is what the test watches. The flag
    // is set after the leg has begun, so that it is still set when the enemy arrives.
    ASSERT_TRUE(StepUntil([&] { return route_[0]->boxCollider()->enabled(); }, 1.0f));
    patrol_->isDistracted = true;  // e.g. left set by a distraction point
    ASSERT_TRUE(StepUntil([&] { return !route_[0]->boxCollider()->enabled(); }, 5.0f)) << "never arrived";
    EXPECT_FALSE(patrol_->isDistracted) << "cleared by the arrival";
    EXPECT_FALSE(sound_->isPlaying());
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Walk));
    EXPECT_EQ(hints_->instructionIndex, -1);
    EXPECT_TRUE(alert_->isLookingForTarget());
    EXPECT_FALSE(log_.Contains("Stopppp"));
    // The step with the marker's wait time still runs: the next leg comes.
    ASSERT_TRUE(StepUntil([&] { return patrol_->nextLocation == 1; }, 3.0f));
}

TEST_F(EnemyAnimationControllerTest, ListensToThePatrolAndTheAlertOnlyWhileEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Restart();
        MakeEnemy({});
        AddRoute(2);
        patrol_->wayPointsData = route_;
        agent_->SetEnabled(false);  // the model's turns only, no walking
        animation_->SetEnabled(enabled);
        // One listener and not more when enabled, so that a single event is not handled twice.
        EXPECT_EQ(patrol_->OnWayPointReached.ListenerCount(), enabled ? 1u : 0u);
        EXPECT_EQ(patrol_->OnMoveStart.ListenerCount(), enabled ? 1u : 0u);

        // The alert resets the model's local turn over 0.1 s.
        model_->transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
        // The event is static, so the subscription is seen by its effect: the model turns from 45
        // to 0 when the controller listens and stays at 45 otherwise.
        game::NeighbourController::OnAlert.Invoke();
        RunFor(0.2f);
        EXPECT_NEAR(model_->transform().localEulerAngles().y, enabled ? 0.0f : 45.0f, 0.01f);

        // A leg start turns the model to the marker (world), then back to local zero.
        route_[0]->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        // With the controller disabled the yaw ends at 90 and not at the former 45, so the turn to
        // the marker happens without it; the return to zero is the part that needs it.
        patrol_->MoveToNextPosition();
        RunFor(0.1f);
        EXPECT_NEAR(model_->transform().localEulerAngles().y, enabled ? 0.0f : 90.0f, 0.5f);
    }
}

TEST_F(EnemyAnimationControllerTest, ScriptsSetTheStateTriggerAndControllerByName) {
    MakeEnemy({});
    animation_->ChnageAnimationState(Enemy_States::Scream);
    // The literal pins the enum's number, which a comparison with the enum itself would not notice
    // changing.
    EXPECT_EQ(State(), 15);
    animation_->VandalizeEnemyRun();
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Run));
    EXPECT_TRUE(animation_->CallMethod("OnCatPlacing"));
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Run));

    // The library must know the new controller's name before the switch below. Its State parameter
    // has a default of its own, so the value read afterwards comes from this asset and not from
    // the Run set above.
    ASSERT_TRUE(animators_->library().Add("EnemyOther", nlohmann::json::parse(R"({
      "parameters": [{ "name": "State", "type": "int", "default": 3 }],
      "defaultState": "Rest", "states": [{ "name": "Rest" }] })")));
    animation_->ChangeAnimationController("EnemyOther");
    EXPECT_EQ(animator_->controllerName(), "EnemyOther");
    EXPECT_EQ(State(), 3) << "restarted with the new asset's defaults";
}

}  // namespace
}  // namespace enemy_testing
