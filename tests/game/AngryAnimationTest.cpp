/*
 * Times the switch to Attack that enabling the component schedules, once when it is added and once
 * when it is enabled again.
 */
#include "tests/game/EnemyFixture.h"

#include "game/enemy/AngryAnimation.h"

namespace enemy_testing {
namespace {

using game::Enemy_States;

using AngryAnimationTest = EnemyFixture;

TEST_F(AngryAnimationTest, EachEnableTurnsTheEnemyToItsAttackFiveSecondsLater) {
    MakeEnemy({});
    engine::GameObject* trigger = World().CreateGameObject("AngryTrigger");
    auto* angry = trigger->AddComponent<game::AngryAnimation>();
    // The component starts out enabled, so its five seconds run from AddComponent on.
    const double enabled = Now();
    // Disabling does not cancel the call.
    angry->SetEnabled(false);
    ASSERT_TRUE(StepUntil([&] { return State() == static_cast<int>(Enemy_States::Attack); }, 6.0f));
    EXPECT_NEAR(Now() - enabled, 5.0, 0.05);

    // Leaves Attack first, otherwise the second wait would end at once on the old state.
    animation_->ChnageAnimationState(Enemy_States::IDLE);
    angry->SetEnabled(true);
    const double again = Now();
    ASSERT_TRUE(StepUntil([&] { return State() == static_cast<int>(Enemy_States::Attack); }, 6.0f));
    EXPECT_NEAR(Now() - again, 5.0, 0.05);
}

}  // namespace
}  // namespace enemy_testing
