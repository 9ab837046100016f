/*
 * Runs guards through their route, distraction, pocket-drop, stun and chase behaviour on a stepped
 * clock. Markers are made first and handed to MakeGuard, which wires a complete guard and then
 * activates it; the tests advance time with RunFor or StepUntil and read results from the agent,
 * the animator's State value and the markers' box colliders. A marker's collider starts disabled,
 * is on while the guard heads for it and is off again once it is reached, which is how the route
 * tests notice an arrival.
 */
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/WayPointMovementNPC.h"
#include "game/enemy/WayPointNPC.h"
#include "tests/game/EnemyFixture.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::ANIMATION_STATES;

// Guards on the fixture's floor: each a "NPC"-tagged walker with its agent, box collider, model
// child, animator, Animation_Controller, WayPointMovementNPC and NPC_Controller, and a spare
// distraction marker; the route markers are WayPointNPC boxes tagged "WayPoint".
class GuardTest : public enemy_testing::EnemyFixture {
protected:
    // Raw pointers to the parts of one guard. The scene owns the objects, so these are good only
    // as long as the scene keeps them. pocket stays null unless MakeGuard is asked for one.
    struct Guard {
        GameObject* object = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        engine::Animator* animator = nullptr;
        game::Animation_Controller* animation = nullptr;
        game::WayPointMovementNPC* route = nullptr;
        game::NPC_Controller* controller = nullptr;
        game::WayPointNPC* spare = nullptr;
        GameObject* pocket = nullptr;
        // The animator holds the pose as an integer, so tests compare it with an ANIMATION_STATES
        // value cast to int.
        [[nodiscard]] int State() const { return animator->GetInteger("State"); }
    };

    game::WayPointNPC* AddMarker(const glm::vec3& at, float wait, ANIMATION_STATES onReach, float speed = 2.0f) {
        GameObject* object = World().CreateGameObject("Marker");
        object->SetTag(game::Constant::TAG::WAY_POINT);
        object->transform().SetPosition(at);
        auto* marker = object->AddComponent<game::WayPointNPC>();
        marker->waitTime = wait;
        marker->Navmesh_speed = speed;
        marker->Animation_OnReach_WayPoint = onReach;
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.2f, 2.0f, 1.2f};
        // A centre 1 high on a box 2 high puts its bottom on the ground: it spans y 0 to 2 and
        // overlaps a guard's body, which spans 0 to 1.8.
        box->center = {0.0f, 1.0f, 0.0f};
        box->SetEnabled(false);
        return marker;
    }

    Guard MakeGuard(const glm::vec3& at, const std::vector<game::WayPointNPC*>& markers, const char* tag = "NPC",
                    bool pocket = false) {
        Guard g;
        g.object = World().CreateGameObject("Guard");
        // Kept inactive while it is put together, so the guard is first activated with its
        // references and route in place.
        g.object->SetActive(false);
        g.object->SetTag(tag);
        g.object->transform().SetPosition(at);
        g.agent = g.object->AddComponent<engine::NavMeshAgent>();
        // High acceleration brings the agent to its set speed almost at once, so travel time is
        // close to distance divided by speed: 10 units at speed 2 take about 5 s.
        g.agent->SetAcceleration(100.0f);
        auto* body = g.object->AddComponent<engine::BoxCollider>();
        body->size = {0.6f, 1.8f, 0.6f};
        body->center = {0.0f, 0.9f, 0.0f};
        GameObject* model = World().CreateGameObject("Model", g.object);
        g.animator = model->AddComponent<engine::Animator>();
        EXPECT_TRUE(g.animator->SetController("EnemyStateTest"));
        g.animation = g.object->AddComponent<game::Animation_Controller>();
        g.animation->animatorController = g.animator;
        g.route = g.object->AddComponent<game::WayPointMovementNPC>();
        g.route->NPC_Obj = model;
        for (game::WayPointNPC* marker : markers) g.route->wayPointsData.emplace_back(marker);
        // The distraction marker carries its own speed and pose, 2.5 and RUN, unlike the 2.0 that
        // route markers get by default. The Penelope test recognises a distracted guard by these
        // values.
        g.spare = AddMarker(at, 0.0f, ANIMATION_STATES::IDLE, 2.5f);
        g.spare->Animation_toReach_WayPoint = ANIMATION_STATES::RUN;
        g.route->distract_wayPoint = g.spare;
        g.controller = g.object->AddComponent<game::NPC_Controller>();
        g.controller->npcAnimationController = g.animation;
        g.controller->NavAgent = g.agent;
        if (pocket) {
            g.pocket = World().CreateGameObject("Locket", g.object);
            g.pocket->transform().SetLocalPosition({0.0f, 1.0f, 0.3f});
            g.pocket->SetActive(false);
            g.controller->PocketObject = g.pocket;
        }
        g.object->SetActive(true);
        return g;
    }
    bool Near(const glm::vec3& a, const glm::vec3& b, float within) { return glm::distance(a, b) < within; }
};

TEST_F(GuardTest, AOneMarkerRouteIsWalkedOnceAndTheGuardStaysThere) {
    game::WayPointNPC* only = AddMarker({5.0f, 0.0f, 0.0f}, 1.0f, ANIMATION_STATES::SIT_TALK);
    Guard g = MakeGuard({-5.0f, 0.0f, 0.0f}, {only});
    RunFor(1.1f);  // the route starts 1 s after the guard does
    EXPECT_EQ(g.route->nextLocation, 0);
    EXPECT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::WALK));
    // The boxes meet when the centres are roughly 0.3 + 0.6 = 0.9 apart, so the guard covers about
    // 9.1 of the 10 units, some 4.6 s at speed 2 and well inside the limit.
    ASSERT_TRUE(StepUntil([&] { return !only->boxCollider()->enabled(); }, 10.0f));
    EXPECT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::SIT_TALK));
    RunFor(2.0f);  // the agent finishes its path to the marker
    const glm::vec3 there = g.object->transform().position();
    EXPECT_TRUE(Near(there, only->transform().position(), 0.3f));
    // Ten seconds is far more than the marker's 1 s wait, so a guard that set off again would be
    // noticed.
    RunFor(10.0f);
    EXPECT_EQ(g.route->nextLocation, 0);
    EXPECT_FALSE(only->boxCollider()->enabled());
    EXPECT_TRUE(Near(g.object->transform().position(), there, 0.05f));
}

TEST_F(GuardTest, ALoopingRouteComesBackToItsFirstMarkerWithEachMarkersStates) {
    game::WayPointNPC* a = AddMarker({4.0f, 0.0f, 0.0f}, 0.5f, ANIMATION_STATES::SIT_LAUGH);
    game::WayPointNPC* b = AddMarker({4.0f, 0.0f, 5.0f}, 0.5f, ANIMATION_STATES::STAND_LAUGHT);
    Guard g = MakeGuard({0.0f, 0.0f, 0.0f}, {a, b});
    const std::vector<std::pair<game::WayPointNPC*, ANIMATION_STATES>> expected = {
        {a, ANIMATION_STATES::SIT_LAUGH}, {b, ANIMATION_STATES::STAND_LAUGHT}, {a, ANIMATION_STATES::SIT_LAUGH}};
    for (const auto& [marker, state] : expected) {
        // The collider is also off before the guard heads for the marker, so waiting for it to go
        // off without first seeing it on would end at once and prove no arrival.
        ASSERT_TRUE(StepUntil([&] { return marker->boxCollider()->enabled(); }, 10.0f));
        ASSERT_TRUE(StepUntil([&] { return !marker->boxCollider()->enabled(); }, 10.0f));
        EXPECT_EQ(g.State(), static_cast<int>(state));
    }
    // Index 0 is marker a again, so the route wrapped round after b.
    EXPECT_EQ(g.route->nextLocation, 0);
}

TEST_F(GuardTest, TappingPenelopeSendsEveryGuardToThePlayerAndTappingAgainRepeatsIt) {
    // The 30 s waits outlast the whole test, 4 s plus two rounds of 8 s, so a guard that leaves
    // its marker does so because of the tap.
    game::WayPointNPC* far1 = AddMarker({-10.0f, 0.0f, -10.0f}, 30.0f, ANIMATION_STATES::SIT);
    game::WayPointNPC* far2 = AddMarker({10.0f, 0.0f, -10.0f}, 30.0f, ANIMATION_STATES::SIT);
    Guard one = MakeGuard({-9.0f, 0.0f, -9.0f}, {far1});
    Guard two = MakeGuard({9.0f, 0.0f, -9.0f}, {far2});
    game::WayPointNPC* own = AddMarker({0.0f, 0.0f, 10.0f}, 30.0f, ANIMATION_STATES::SIT);
    Guard penelope = MakeGuard({0.0f, 0.0f, 9.0f}, {own}, game::Constant::TAG::Penelope, true);
    RunFor(4.0f);

    // The second position shows that guards already distracted are sent on to where the player
    // stands at the new tap.
    for (const glm::vec3& playerAt : {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(5.0f, 0.0f, 3.0f)}) {
        SCOPED_TRACE(std::to_string(playerAt.x));
        player_->transform().SetPosition(playerAt);
        penelope.controller->OnMouseDown();
        for (const Guard* g : {&one, &two}) {
            EXPECT_TRUE(g->route->isDistracted);
            EXPECT_TRUE(Near(g->agent->destination(), playerAt, 0.3f));
            EXPECT_FLOAT_EQ(g->agent->speed(), 2.5f);
            EXPECT_EQ(g->State(), static_cast<int>(ANIMATION_STATES::RUN));
        }
        EXPECT_FALSE(penelope.route->isDistracted) << "she is not a guard tagged NPC";
        // The longest run, from (-10, -10) to the origin, is about 14.1 units, or 5.7 s at speed
        // 2.5, so 8 s is enough.
        RunFor(8.0f);
        for (const Guard* g : {&one, &two}) EXPECT_TRUE(Near(g->object->transform().position(), playerAt, 1.0f));
    }
}

TEST_F(GuardTest, ATappedGuardDropsItsPocketItemThreeSecondsLater) {
    game::WayPointNPC* own = AddMarker({0.0f, 0.0f, 10.0f}, 30.0f, ANIMATION_STATES::SIT);
    Guard penelope = MakeGuard({0.0f, 0.0f, 9.0f}, {own}, game::Constant::TAG::Penelope, true);
    RunFor(1.0f);
    penelope.controller->OnMouseDown();
    // The checks at 2.9 s and 3.1 s lie on either side of the 3 s delay. The drop both shows the
    // item and takes it off its parent.
    RunFor(2.9f);
    EXPECT_FALSE(penelope.pocket->activeSelf());
    EXPECT_EQ(penelope.pocket->parent(), penelope.object);
    RunFor(0.2f);
    EXPECT_TRUE(penelope.pocket->activeSelf());
    EXPECT_EQ(penelope.pocket->parent(), nullptr);
    // Dropped: a second tap has nothing more to drop.
    penelope.controller->OnMouseDown();
    EXPECT_FALSE(penelope.controller->IsInvoking("DropPocketObject"));
}

TEST_F(GuardTest, AStunnedGuardStandsStillForItsTimeAndFourSecondsMoreThenResumes) {
    // The first marker is 15 units away at speed 1, so the guard stays between markers for the
    // whole test and no arrival changes its pose.
    game::WayPointNPC* a = AddMarker({10.0f, 0.0f, 0.0f}, 0.0f, ANIMATION_STATES::IDLE, 1.0f);
    game::WayPointNPC* b = AddMarker({-10.0f, 0.0f, 0.0f}, 0.0f, ANIMATION_STATES::IDLE, 1.0f);
    Guard g = MakeGuard({-5.0f, 0.0f, 0.0f}, {a, b});
    RunFor(3.0f);  // walking east
    ASSERT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::WALK));
    g.controller->Stunned(3.0f);
    // Set after Stunned, so the change back to WALK at 3 s can come only from the state saved
    // before this pose.
    g.animation->ChangeAnimationState(ANIMATION_STATES::SIT);  // a hit pose while down
    EXPECT_TRUE(g.controller->stunned);
    EXPECT_TRUE(g.route->isDeactive);
    const glm::vec3 where = g.object->transform().position();
    const double stunnedAt = Now();

    RunFor(2.9f);
    EXPECT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::SIT));
    RunFor(0.2f);
    EXPECT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::WALK)) << "the saved state comes back after the stun";
    // WALK returns after 3 s while the guard still stands for another 4 s, so the pose does not
    // tell when the stun is over; the stunned flag does.
    ASSERT_TRUE(StepUntil([&] { return !g.controller->stunned; }, 5.0f));
    EXPECT_NEAR(Now() - stunnedAt, 7.0, 0.05);
    EXPECT_TRUE(Near(g.object->transform().position(), where, 0.05f)) << "stood still for 7 s";
    EXPECT_FLOAT_EQ(g.agent->speed(), 1.0f);
    EXPECT_FALSE(g.route->isDeactive);
    RunFor(1.0f);
    EXPECT_GT(glm::distance(g.object->transform().position(), where), 0.5f);
    EXPECT_TRUE(log_.Contains("1 and 1"));
}

TEST_F(GuardTest, TheChaseCatchesANearTargetAndGivesUpOnOneTooFarAlongThePath) {
    struct Case {
        const char* name;
        glm::vec3 targetAt;
        float escapeRange;
        bool caught;
    };
    // The near target is about 14 units from the guard's start, inside the range of 35. The far
    // one is about 28 units away, well beyond the range of 10.
    const std::vector<Case> cases = {{"near: caught", {3.0f, 0.0f, 0.0f}, 35.0f, true},
                                     {"beyond the escape range: given up", {12.0f, 0.0f, 12.0f}, 10.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The first case logs the catch line that the second must not find, so old lines are
        // dropped between cases.
        log_.Clear();
        game::WayPointNPC* a = AddMarker({-10.0f, 0.0f, -10.0f}, 30.0f, ANIMATION_STATES::IDLE);
        Guard g = MakeGuard({-8.0f, 0.0f, -8.0f}, {a});
        g.controller->escapeRange = c.escapeRange;
        RunFor(1.5f);
        player_->transform().SetPosition(c.targetAt);
        g.controller->Alert(player_);
        EXPECT_TRUE(g.controller->isAlert);
        EXPECT_FALSE(g.route->enabled());
        EXPECT_FLOAT_EQ(g.agent->speed(), game::NPC_Controller::kChaseSpeed);
        EXPECT_EQ(g.State(), static_cast<int>(ANIMATION_STATES::RUN));
        // isAlert drops in both outcomes; the log line and Target then tell a catch from giving
        // up.
        ASSERT_TRUE(StepUntil([&] { return !g.controller->isAlert; }, 15.0f));
        if (c.caught) {
            EXPECT_TRUE(log_.Contains("You Caught....."));
            EXPECT_EQ(g.controller->Target.Get(), player_);
        } else {
            EXPECT_FALSE(log_.Contains("You Caught....."));
            EXPECT_EQ(g.controller->Target.Get(), nullptr);
            EXPECT_TRUE(g.route->enabled());
            EXPECT_TRUE(log_.Contains("Value to time is 2"));
        }
    }
}

}  // namespace
