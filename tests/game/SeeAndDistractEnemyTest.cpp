/*
 * Tests how the player's noticing sphere freezes a passing enemy and what follows. The enemy
 * enters the range behind a wall, becomes visible in a doorway, and is stopped with its speed and
 * animation state saved. After the freeze, the component either sends it to the player or restores
 * the saved walk, depending on whether it is still in view. The sphere is off during the freeze
 * and comes back when the enemy resumes its walk or finishes investigating. Further tests cover a
 * hidden player, an alerted enemy and a player who leaves the range.
 */
#include "game/enemy/SeeAndDistractEnemy.h"

#include "game/player/PlayerController.h"
#include "tests/game/EnemyFixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// A wall on z = 5 with a 2 m doorway at x -1..1. The player stands 5 m south of the doorway with
// the 9 m noticing sphere on an untagged child; the enemy walks east along z = 8 behind the wall,
// past the doorway. The enemy has no sight of its own here, so only the player's noticing acts.
class SeeAndDistractEnemyTest : public enemy_testing::EnemyFixture {
protected:
    // Different from the speed of 1 used for investigating, so the agent's speed alone tells a
    // resumed walk from a distracted one.
    static constexpr float kWalkSpeed = 1.5f;

    void SetUp() override {
        EnemyFixture::SetUp();
        // Each wall is 14 m wide and centred 8 m from the middle, so they cover x from -15 to -1
        // and from 1 to 15 and leave the 2 m gap.
        AddWall({-8.0f, 1.5f, 5.0f}, {14.0f, 3.0f, 0.2f});
        AddWall({8.0f, 1.5f, 5.0f}, {14.0f, 3.0f, 0.2f});
        // The walls were added after the base set-up, so the navigation data has to be built again
        // to include them.
        navigation_->Rebake();

        player_->SetLayer(engine::Layers::NameToLayer("Player"));
        auto* capsule = player_->AddComponent<engine::CharacterController>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0.0f, 0.9f, 0.0f};
        player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
        GameObject* eye = World().CreateGameObject("pointForMyRaycast", player_);
        eye->transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
        auto* controller = player_->AddComponent<game::PlayerController>();
        controller->pointForMyRaycast = eye;
        GameObject* range = World().CreateGameObject("NoticeRange", player_);
        // Hidden while it is put together, so that the component and its sphere are both in place
        // when the range wakes.
        range->SetActive(false);
        noticing_ = range->AddComponent<game::SeeAndDistractEnemy>();
        sphere_ = range->AddComponent<engine::SphereCollider>();
        sphere_->isTrigger = true;
        sphere_->radius = 9.0f;
        range->SetActive(true);

        MakeEnemy({});
        enemy_->SetLayer(engine::Layers::NameToLayer("Enemy"));
        // The enemy starts outside the range. On z = 8 a 9 m sphere reaches only to about x =
        // -4.1, since 81 - 64 = 17.
        agent_->transform().SetPosition({-12.0f, 0.0f, 8.0f});
        game::WayPoint* end = AddWayPoint({12.0f, 0.0f, 8.0f});
        end->navAgentSpeed = kWalkSpeed;
        StartPatrol();
        Step();
    }

    GameObject* AddWall(const glm::vec3& centre, const glm::vec3& size) {
        GameObject* wall = World().CreateGameObject("Wall");
        wall->SetLayer(engine::Layers::NameToLayer("House"));
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->size = size;
        return wall;
    }

    // Compares exactly, because the freeze sets the agent's speed to zero rather than slowing it
    // down.
    bool Frozen() const { return agent_->speed() == 0.0f; }

    game::SeeAndDistractEnemy* noticing_ = nullptr;
    engine::SphereCollider* sphere_ = nullptr;
};

TEST_F(SeeAndDistractEnemyTest, SeenThroughADoorwayTheEnemyFreezesFourSecondsThenInvestigatesOrResumes) {
    enum class During { StayInView, StepBehindTheWall };
    struct Case {
        const char* name;
        During during;
    };
    const std::vector<Case> cases = {{"still in view: walks to the player", During::StayInView},
                                     {"out of view: resumes its walk", During::StepBehindTheWall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with the enemy beside the player, so the second needs the starting
        // layout again.
        Restart();
        // Behind the wall the enemy is in range but unseen: it walks on.
        ASSERT_TRUE(StepUntil([&] { return noticing_->enemyInRange; }, 10.0f));
        EXPECT_LT(enemy_->transform().position().x, -2.0f);
        ASSERT_TRUE(StepUntil([&] { return Frozen(); }, 10.0f));
        const double frozenAt = Now();
        // A sight line from the player through the doorway's edge, 1 m aside at 5 m, is 1.6 m
        // aside at z = 8. The enemy can therefore be seen only while its x is within about 1.6 of
        // zero.
        EXPECT_LT(std::abs(enemy_->transform().position().x), 1.5f) << "frozen in the doorway";
        EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::IDLE));
        EXPECT_FALSE(sphere_->enabled());
        // The values saved at the freeze are those of the walk; the resuming case below depends on
        // them.
        EXPECT_FLOAT_EQ(noticing_->tempNavAgentSpeed, kWalkSpeed);
        EXPECT_EQ(noticing_->enemyAnimationState, static_cast<int>(game::Enemy_States::Walk));

        // From here the line to an enemy near x = -1.5 meets the wall at about x = -2.4. The
        // distance is about 8.4 m, still inside the range, so only the sight is lost.
        if (c.during == During::StepBehindTheWall) player_->transform().SetPosition({-4.0f, 0.0f, 0.0f});
        EXPECT_TRUE(StepUntil([&] { return !Frozen(); }, 4.5f));
        EXPECT_NEAR(Now() - frozenAt, game::SeeAndDistractEnemy::kFreezeSeconds, 0.05);

        if (c.during == During::StayInView) {
            EXPECT_TRUE(patrol_->isDistracted);
            EXPECT_FLOAT_EQ(agent_->speed(), 1.0f);
            EXPECT_LT(glm::distance(agent_->destination(), player_->transform().position()), 0.5f);
            EXPECT_FALSE(sphere_->enabled()) << "stays off until the walk arrives";
            // It arrives, the noticing range comes back and the enemy idles there.
            EXPECT_TRUE(StepUntil([&] { return sphere_->enabled(); }, 15.0f));
            EXPECT_LT(glm::distance(enemy_->transform().position(), player_->transform().position()), 1.5f);
            EXPECT_FALSE(patrol_->isDistracted);
        } else {
            EXPECT_FLOAT_EQ(agent_->speed(), kWalkSpeed);
            EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Walk));
            EXPECT_TRUE(sphere_->enabled());
            EXPECT_LT(glm::distance(agent_->destination(), glm::vec3(12.0f, 0.0f, 8.0f)), 0.5f);
        }
    }
}

TEST_F(SeeAndDistractEnemyTest, AHiddenPlayerNeverFreezesTheEnemy) {
    game::AlertComponent::hidePlayer = true;
    // The whole route is 24 m and takes 16 s at 1.5 m/s, so 20 s covers the doorway and the rest
    // of the walk.
    EXPECT_FALSE(StepUntil([&] { return Frozen(); }, 20.0f));
    EXPECT_GT(enemy_->transform().position().x, 10.0f);
    EXPECT_TRUE(sphere_->enabled());
}

TEST_F(SeeAndDistractEnemyTest, AnAlertedEnemyIsNeverFrozen) {
    controller_->isAlert = true;  // the chase owns the enemy; its patrol legs are blocked too
    // Frozen() looks only for zero speed, so the agent is given a walking speed by hand; otherwise
    // the blocked patrol could pass for a freeze.
    agent_->SetSpeed(kWalkSpeed);
    EXPECT_FALSE(StepUntil([&] { return Frozen(); }, 20.0f));
}

TEST_F(SeeAndDistractEnemyTest, LeavingTheRangeStopsTheWatchButAScheduledDecisionStillResumes) {
    ASSERT_TRUE(StepUntil([&] { return Frozen(); }, 20.0f));
    // The player runs off: the frozen enemy is out of the (switched-off) range.
    player_->transform().SetPosition({0.0f, 0.0f, -20.0f});
    // The sphere is off during a freeze, so the test delivers the exit itself.
    noticing_->OnTriggerExit(*enemy_->GetComponent<engine::Collider>());
    EXPECT_FALSE(noticing_->enemyInRange);
    // Leaving the range clears enemyInRange but does not cancel the pending decision. Without that
    // decision the enemy would stay at zero speed.
    EXPECT_TRUE(StepUntil([&] { return !Frozen(); }, 4.5f));
    EXPECT_FLOAT_EQ(agent_->speed(), kWalkSpeed);
    EXPECT_FALSE(patrol_->isDistracted);
    EXPECT_TRUE(sphere_->enabled());
}

}  // namespace
