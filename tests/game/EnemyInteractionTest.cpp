/*
 * Checks what showing a reaction object does to an enemy that is already walking a looping patrol.
 * With redirection the patrol's waypoints give way to the reaction's own one and the enemy walks
 * there; without it, route and destination stay as they were. Each test starts the patrol first
 * and only then activates the reaction, which is built hidden, so that activation is the one
 * change being measured.
 */
#include "game/enemy/EnemyInteraction.h"

#include "game/ui/menus/Next.h"
#include "tests/game/EnemyFixture.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;

class EnemyInteractionTest : public enemy_testing::EnemyFixture {
protected:
    // A reaction object with its waypoint at POSITION, built hidden; shown when the test activates it.
    game::Next* MakeReaction(const glm::vec3& position, bool disableRedirection) {
        game::WayPoint* point = AddWayPoint(position, 0.5f);
        // AddWayPoint also appends the marker to route_; taking it out again keeps the reaction
        // out of a patrol started from that list.
        route_.pop_back();
        reaction_ = point->gameObject();
        reaction_->SetActive(false);
        auto* next = reaction_->AddComponent<game::Next>();
        next->disableRedirection = disableRedirection;
        nextT_ = World().CreateGameObject("NextT");
        nextT_->SetActive(false);
        next->nextT = nextT_;
        return next;
    }

    GameObject* reaction_ = nullptr;
    GameObject* nextT_ = nullptr;
};

TEST_F(EnemyInteractionTest, ActivationSendsThePatrolToItsWayPoint) {
    MakeEnemy({});
    AddRoute(3);
    StartPatrol(true);
    Step();
    MakeReaction({0.0f, 0.0f, 6.0f}, false);
    reaction_->SetActive(true);
    game::WayPoint* own = reaction_->GetComponent<game::WayPoint>();
    for (const auto& entry : patrol_->wayPointsData) EXPECT_EQ(entry.Get(), own);
    EXPECT_LT(glm::distance(agent_->destination(), reaction_->transform().position()), 0.3f);

    // The enemy walks there and arrives (the marker's trigger is used up by the arrival).
    EXPECT_TRUE(StepUntil([&] { return !own->boxCollider()->enabled(); }, 10.0f));
    EXPECT_LT(glm::distance(enemy_->transform().position(), reaction_->transform().position()), 1.0f);
}

TEST_F(EnemyInteractionTest, WithoutRedirectionThePatrolKeepsItsRoute) {
    MakeEnemy({});
    AddRoute(3);
    StartPatrol(true);
    Step();
    // A copy, so the comparison below is with the route as it stood before activation.
    const std::vector<engine::Handle<game::WayPoint>> before = patrol_->wayPointsData;
    MakeReaction({0.0f, 0.0f, 6.0f}, true);
    reaction_->SetActive(true);
    ASSERT_EQ(patrol_->wayPointsData.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(patrol_->wayPointsData[i].Get(), before[i].Get());
    // The route's nearest marker, (3, 0, 0), lies about 6.7 m from the reaction.
    EXPECT_GT(glm::distance(agent_->destination(), reaction_->transform().position()), 1.0f);
}

}  // namespace
