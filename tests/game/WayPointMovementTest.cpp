/*
 * Runs a patrolling enemy on a simulated clock and checks which legs it walks, when it arrives and
 * how distractions and timed encounters interrupt it. A test builds the enemy, lays out waypoints,
 * hooks up recorders if it needs them, and then starts the patrol or steps it by hand. The
 * patrol's events fill lists of legs and times, while encounters are counted from the log.
 * Recorders need the enemy to exist and must be added before the first step, or that leg goes
 * unrecorded. Tests that loop over cases call Fresh before building the next enemy, so no case
 * counts the records of the one before.
 */
#include "tests/game/EnemyFixture.h"

#include "game/enemy/SeeAndDistractEnemy.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace enemy_testing {
namespace {

using game::Enemy_States;

// Encounters are counted by this log text, so it must match the patrol's own message to the
// letter.
constexpr const char* kEncounterLine = "Encounter Started Enemy Is coming.";

class WayPointMovementTest : public EnemyFixture {
public:
    // Every leg start as (currentLocation, nextLocation), and every arrival raised to listeners.
    void RecordLegs() {
        // The pair is read while the event is being raised, so it shows the indices as the leg
        // starts. Both lists grow together, which lets a test use one index for a leg and its
        // start time.
        patrol_->OnMoveStart.Add([this] {
            legs_.emplace_back(patrol_->currentLocation, patrol_->nextLocation);
            legTimes_.push_back(Now());
        });
    }
    // Listening is not neutral: on arrival the patrol changes the enemy's speed and look only if
    // this event has a listener. Add it only where a test needs arrival times or that change.
    void RecordArrivals() {
        patrol_->OnWayPointReached.Add([this] { arrivalTimes_.push_back(Now()); });
    }
    [[nodiscard]] std::vector<int> LegTargets() const {
        std::vector<int> out;
        for (const auto& leg : legs_) out.push_back(leg.second);
        return out;
    }
    [[nodiscard]] int EncounterLines() const { return log_.Count(kEncounterLine); }
    // Empties the records before the restart, so the next case indexes its legs from 0 again.
    void Fresh() {
        legs_.clear();
        legTimes_.clear();
        arrivalTimes_.clear();
        Restart();
    }
    // A waypoint's collider is on only while the enemy is heading for it. Off therefore means
    // reached, not yet targeted, or abandoned through a distraction.
    [[nodiscard]] bool ColliderOn(int index) const { return route_[static_cast<std::size_t>(index)]->boxCollider()->enabled(); }

    // A first value of -1 marks a leg that starts from no waypoint: the opening leg or the one
    // after a loop wraps.
    std::vector<std::pair<int, int>> legs_;
    std::vector<double> legTimes_;
    std::vector<double> arrivalTimes_;
};

TEST_F(WayPointMovementTest, OrderedRouteWithoutLoopWalksEachLegOnceAndStaysAtTheLast) {
    MakeEnemy({});
    AddRoute(3, 0.5f);
    RecordLegs();
    StartPatrol();
    RunFor(12.0f);

    EXPECT_EQ(LegTargets(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(patrol_->nextLocation, 2);
    const glm::vec3 last = route_[2]->transform().position();
    EXPECT_LT(glm::distance(enemy_->transform().position(), last), 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ColliderOn(i)) << "waypoint " << i << " was reached";

    // Ten more seconds are far beyond the 0.5 s wait, so a fourth leg would have shown up by now.
    RunFor(10.0f);
    EXPECT_EQ(legs_.size(), 3u) << "the patrol has ended";
    EXPECT_LT(glm::distance(enemy_->transform().position(), last), 1.0f);
}

TEST_F(WayPointMovementTest, LoopingRouteWrapsToTheFirstWaypointThroughMinusOne) {
    MakeEnemy({});
    AddRoute(3, 0.2f);
    RecordLegs();
    StartPatrol(/*loop=*/true);
    // This must be an ASSERT, because copying the first five legs below would run past the end of
    // a shorter list.
    ASSERT_TRUE(StepUntil([&] { return legs_.size() >= 5; }, 30.0f));

    // After the leg to waypoint 2 the current index falls back to -1, so the fourth pair equals
    // the first and the cycle repeats from there.
    const std::vector<std::pair<int, int>> expected{{-1, 0}, {0, 1}, {1, 2}, {-1, 0}, {0, 1}};
    const std::vector<std::pair<int, int>> firstFive(legs_.begin(), legs_.begin() + 5);
    EXPECT_EQ(firstFive, expected);
}

TEST_F(WayPointMovementTest, LegStartSetsTheMarkersSpeedsAnimationDestinationAndCollider) {
    MakeEnemy({});
    AddRoute(2);
    route_[1]->navAgentSpeed = 2.5f;
    route_[1]->animationSpeedToReachWaypoint = 0.4f;
    route_[1]->animationToReachWaypoint = Enemy_States::SneakWalk;
    // The step is made by hand instead of through StartPatrol, so the route and position are set
    // here. With nextLocation at 0, one step moves 0 into currentLocation and makes 1 the new
    // target.
    patrol_->wayPointsData = route_;
    patrol_->nextLocation = 0;
    patrol_->MoveToNextPosition();

    EXPECT_EQ(patrol_->currentLocation, 0);
    EXPECT_EQ(patrol_->nextLocation, 1);
    EXPECT_EQ(patrol_->tempLocation, 1);
    EXPECT_TRUE(ColliderOn(1));
    EXPECT_FALSE(ColliderOn(0));
    EXPECT_EQ(agent_->speed(), 2.5f);
    EXPECT_EQ(animator_->speed, 0.4f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::SneakWalk));
    EXPECT_LT(glm::distance(agent_->destination(), route_[1]->transform().position()), 0.3f);
}

TEST_F(WayPointMovementTest, RandomModeCanPickTheWaypointJustReachedAndWaitsThereAgain) {
    MakeEnemy({});
    AddWayPoint({3.0f, 0.0f, 0.0f}, 1.0f);
    AddWayPoint({-3.0f, 0.0f, 0.0f}, 1.0f);
    RecordLegs();
    RecordArrivals();
    StartPatrol(/*loop=*/false, /*random=*/true);

    // Find a leg that goes to the waypoint the enemy stands at.
    std::size_t repeat = 0;
    // Each poll rescans the legs and keeps the index of the first repeat. The scan skips leg 0,
    // since no waypoint had been reached before it.
    const bool found = StepUntil(
        [&] {
            for (std::size_t i = 1; i < legs_.size(); ++i)
                if (legs_[i].first == legs_[i].second) {
                    repeat = i;
                    return true;
                }
            return false;
        },
        60.0f);
    ASSERT_TRUE(found) << "no repeat in " << legs_.size() << " random legs";
    const double repeatStart = legTimes_[repeat];
    // Long enough for a physics step to report the arrival, yet shorter than the 1 s wait, so the
    // latest arrival still belongs to the repeated leg.
    RunFor(0.2f);
    // Re-enabled around the enemy, the collider announces the enemy again at the next step.
    ASSERT_FALSE(arrivalTimes_.empty());
    EXPECT_NEAR(arrivalTimes_.back(), repeatStart, 0.05);
    // Waits until an entry exists at repeat + 1, which the next line reads.
    ASSERT_TRUE(StepUntil([&] { return legs_.size() > repeat + 1; }, 3.0f));
    EXPECT_NEAR(legTimes_[repeat + 1] - arrivalTimes_.back(), 1.0, 0.05) << "stood there for the wait time again";
}

TEST_F(WayPointMovementTest, ArrivalSwitchesSpeedAndLookOnlyWhenSomeoneListens) {
    struct Case {
        const char* name;
        bool listener;
        bool ghostMarker;
        float speed;
        bool simpleShown;
        bool ghostShown;
    };
    // Without a listener the enemy keeps its walking speed of 4 and both looks stay on, even at a
    // ghost marker. With one, a ghost marker gives 3.5 and the ghost look alone, a simple marker
    // 1.5 and the simple look alone.
    const Case cases[] = {
        {"no listener", false, true, 4.0f, true, true},
        {"ghost marker", true, true, 3.5f, false, true},
        {"simple marker", true, false, 1.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeEnemy({.animationController = false});
        // The 30 s wait keeps the enemy standing at the waypoint while its speed and look are
        // checked.
        AddRoute(1, 30.0f);
        route_[0]->IsGhostMode = c.ghostMarker;
        if (c.listener) RecordArrivals();
        StartPatrol();
        // The collider is also off before the leg starts, so it must first be seen on; otherwise
        // the next wait would end at once and pass for an arrival.
        ASSERT_TRUE(StepUntil([&] { return ColliderOn(0); }, 1.0f)) << "no leg";
        ASSERT_TRUE(StepUntil([&] { return !ColliderOn(0); }, 5.0f)) << "never arrived";
        EXPECT_EQ(agent_->speed(), c.speed);
        EXPECT_EQ(simple_->activeSelf(), c.simpleShown);
        EXPECT_EQ(ghost_->activeSelf(), c.ghostShown);
    }
}

TEST_F(WayPointMovementTest, DistractionStepsTheRouteBackSoTheInterruptedLegComesAgain) {
    struct Case {
        const char* name;
        int walkingTo;  // -1: before the first leg
        int nextLeg;
    };
    // Interrupted on the way to 3, the index drops to 2 and the next step returns to 3. An index
    // of 0 is not lowered, so that case goes on to 1, and -1 stays put and leads to 0.
    const Case cases[] = {
        {"walking to 3", 3, 3},
        {"walking to 0", 0, 1},
        {"before the first leg", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeEnemy({});
        AddRoute(5);
        patrol_->wayPointsData = route_;
        if (c.walkingTo >= 0) {
            // One step adds one to the index, so starting one below lands on the wanted leg; for
            // waypoint 0 that means starting from -1.
            patrol_->nextLocation = c.walkingTo - 1;
            patrol_->MoveToNextPosition();
            ASSERT_EQ(patrol_->nextLocation, c.walkingTo);
        }
        const glm::vec3 point(0.0f, 0.0f, 8.0f);
        patrol_->Distract(point, Enemy_States::Run, 2.0f);
        EXPECT_TRUE(patrol_->isDistracted);
        EXPECT_EQ(agent_->speed(), 2.0f);
        EXPECT_EQ(State(), static_cast<int>(Enemy_States::Run));
        EXPECT_LT(glm::distance(agent_->destination(), point), 0.3f);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(ColliderOn(i)) << "waypoint " << i;

        // Nothing resumes by itself; a pending step is blocked while distracted.
        patrol_->redowayPointsMovementWithoutWait();
        Step(2);
        EXPECT_TRUE(patrol_->isDistracted);
        // Ends the distraction by hand, without an arrival, so the next step shows only how far
        // the index was moved back.
        patrol_->isDistracted = false;
        patrol_->MoveToNextPosition();
        EXPECT_EQ(patrol_->nextLocation, c.nextLeg);
    }
}

TEST_F(WayPointMovementTest, EncounterWalksToWhereThePlayerStoodIdlesFiveSecondsAndRearmsAfterArrival) {
    MakeEnemy({});
    // The 1000 s wait holds the enemy here, so no ordinary leg can start in the middle of the
    // encounter. The second waypoint gives the patrol somewhere to go when it resumes.
    AddWayPoint({1.5f, 0.0f, 0.0f}, 1000.0f);
    AddWayPoint({-6.0f, 0.0f, 0.0f});
    player_->transform().SetPosition({1.5f, 0.0f, 6.0f});
    RecordLegs();
    StartPatrol(/*loop=*/true, /*random=*/false, /*encounterSeconds=*/6);
    EXPECT_EQ(patrol_->enemyInteractionTime, 6);
    EXPECT_EQ(game::Constant::EncounterTime, 6);

    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 1; }, 7.0f));
    EXPECT_NEAR(Now(), 6.0, 0.05);
    for (const auto& line : log_.Lines()) {
        if (line.text == kEncounterLine) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_TRUE(patrol_->isEncountered);
    EXPECT_TRUE(patrol_->isDistracted);
    EXPECT_EQ(agent_->speed(), 1.0f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Walk));
    // Keeps a copy of the spot before the player is moved away, because the arrival is measured
    // against it.
    const glm::vec3 stood = player_->transform().position();
    player_->transform().SetPosition({-8.0f, 0.0f, -8.0f});  // the enemy goes where the player was

    ASSERT_TRUE(StepUntil([&] { return !patrol_->isDistracted; }, 10.0f)) << "the walk never arrived";
    const double arrived = Now();
    EXPECT_LT(glm::distance(enemy_->transform().position(), stood), 1.0f);
    EXPECT_EQ(agent_->speed(), 0.0f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::IDLE));
    EXPECT_FALSE(patrol_->isEncountered);
    const std::size_t legsBefore = legs_.size();

    ASSERT_TRUE(StepUntil([&] { return legs_.size() > legsBefore; }, 6.0f)) << "the patrol did not resume";
    EXPECT_NEAR(legTimes_.back() - arrived, 5.0, 0.05);
    // Both delays count from the arrival: the patrol resumes after 5 s and the next encounter
    // comes after 6 s, so about 1 s remains here.
    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 2; }, 2.0f));
    EXPECT_NEAR(Now() - arrived, 6.0, 0.05);
}

// The encounter falls due at 2 s, inside the alert that lasts from 1 s to 2.5 s. The 5 s after it
// show that a skipped encounter is not made up once the alert ends.
TEST_F(WayPointMovementTest, EncounterWhileAlertedDoesNothing) {
    MakeEnemy({});
    AddRoute(1, 1000.0f);
    StartPatrol(false, false, /*encounterSeconds=*/2);
    RunFor(1.0f);
    controller_->isAlert = true;
    RunFor(1.5f);
    controller_->isAlert = false;
    RunFor(5.0f);
    EXPECT_EQ(EncounterLines(), 0);
    EXPECT_FALSE(patrol_->isEncountered);
    EXPECT_FALSE(patrol_->isDistracted);
}

// An encounter falling due after the level is over, or while the enemy is switched off (the win
// hides it), does nothing and asks nothing of the hidden agent.
TEST_F(WayPointMovementTest, EncounterAfterTheLevelEndedOrOnAHiddenEnemyDoesNothing) {
    for (const bool won : {true, false}) {
        Fresh();
        MakeEnemy({});
        AddRoute(1, 1000.0f);
        StartPatrol(false, false, /*encounterSeconds=*/2);
        RunFor(1.0f);
        if (won) {
            game::Constant::LevelWinFailDone = true;
        } else {
            patrol_->gameObject()->SetActive(false);
        }
        // An encounter logs a warning, as would a complaint from the agent, so an unchanged count
        // rules out both.
        const int warningsBefore = log_.CountLevel(engine::LogLevel::Warning);
        RunFor(3.0f);
        EXPECT_EQ(EncounterLines(), 0) << won;
        EXPECT_FALSE(patrol_->isEncountered) << won;
        EXPECT_EQ(log_.CountLevel(engine::LogLevel::Warning), warningsBefore) << won;
        // The flag is global and outlives the enemy, so it is cleared before the next pass and
        // later tests.
        game::Constant::LevelWinFailDone = false;
    }
}

TEST_F(WayPointMovementTest, NewEncounterTimeReplacesThePendingEncounter) {
    MakeEnemy({});
    AddRoute(1, 1000.0f);
    StartPatrol(false, false, /*encounterSeconds=*/10);
    RunFor(2.0f);
    patrol_->SetEnemyEncounterTime(45);
    // Runs to 42 s, well past the original 10 s call. The new one counts from when it was set, so
    // it is due at 2 + 45 = 47 s.
    RunFor(40.0f);
    EXPECT_EQ(EncounterLines(), 0) << "the call armed for 10 s was cancelled";
    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 1; }, 6.0f));
    EXPECT_NEAR(Now(), 47.0, 0.05);
}

// Setting a new time during the walk schedules one call, due 45 s after the change, and the
// arrival schedules another, due 45 s after itself. The test blocks the first with an alert and
// lets the second through.
TEST_F(WayPointMovementTest, NewEncounterTimeDuringAWalkLeavesTwoCallsThatEachFireOnlyWhenFree) {
    MakeEnemy({});
    AddWayPoint({1.5f, 0.0f, 0.0f}, 1000.0f);
    player_->transform().SetPosition({1.5f, 0.0f, 4.0f});
    StartPatrol(false, false, /*encounterSeconds=*/5);
    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 1; }, 6.0f));

    RunFor(0.5f);
    ASSERT_TRUE(patrol_->isDistracted) << "still walking";
    const double set = Now();
    patrol_->SetEnemyEncounterTime(45);
    EXPECT_EQ(patrol_->enemyInteractionTime, 45);
    EXPECT_EQ(game::Constant::EncounterTime, 45);
    EXPECT_TRUE(patrol_->isEncountered) << "left as it was";

    ASSERT_TRUE(StepUntil([&] { return !patrol_->isDistracted; }, 8.0f)) << "the walk never arrived";
    const double arrived = Now();
    // The alert below ends about 45.5 s after the change. A gap above 1 s puts the arrival's call
    // later than 46 s, safely outside that window.
    ASSERT_GT(arrived - set, 1.0) << "the two calls must be apart for this test";

    // The call scheduled by SetEnemyEncounterTime finds the enemy alerted and does nothing.
    ASSERT_TRUE(StepUntil([&] { return Now() >= set + 44.5; }, 46.0f));
    controller_->isAlert = true;
    RunFor(1.0f);
    EXPECT_EQ(EncounterLines(), 1);
    controller_->isAlert = false;

    // The one the arrival scheduled starts the next encounter.
    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 2; }, static_cast<float>(arrived + 46.0 - Now())));
    EXPECT_NEAR(Now() - arrived, 45.0, 0.05);
}

TEST_F(WayPointMovementTest, RedirectPathFillsEveryRouteSlotWithTheOneMarker) {
    MakeEnemy({});
    AddRoute(5, 0.2f);
    game::WayPoint* target = AddWayPoint({0.0f, 0.0f, 6.0f}, 0.2f);
    // AddWayPoint also appends the marker to route_, so it is taken off again to leave the five
    // original slots for RedirectPath to fill.
    route_.pop_back();
    patrol_->wayPointsData = route_;
    RecordLegs();
    patrol_->RedirectPath(target);

    ASSERT_EQ(patrol_->wayPointsData.size(), 5u);
    for (const auto& entry : patrol_->wayPointsData) EXPECT_EQ(entry.Get(), target);
    EXPECT_TRUE(target->boxCollider()->enabled());
    EXPECT_LT(glm::distance(agent_->destination(), target->transform().position()), 0.3f);

    ASSERT_TRUE(StepUntil([&] { return legs_.size() >= 3; }, 10.0f));
    // The index still advances through the slots although they all hold the same marker, so the
    // enemy arrives at one place again and again.
    EXPECT_EQ(LegTargets(), (std::vector<int>{0, 1, 2}));
    EXPECT_LT(glm::distance(agent_->destination(), target->transform().position()), 0.3f);
}

TEST_F(WayPointMovementTest, BlockedStepsLeaveThePatrolHalted) {
    struct Case {
        const char* name;
        void (*block)(game::WayPointMovement&, game::NeighbourController&);
    };
    const Case cases[] = {
        {"deactivated", [](game::WayPointMovement& p, game::NeighbourController&) { p.Deactivate(); }},
        {"distracted", [](game::WayPointMovement& p, game::NeighbourController&) { p.isDistracted = true; }},
        {"alerted", [](game::WayPointMovement&, game::NeighbourController& c) { c.isAlert = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeEnemy({});
        AddRoute(2);
        RecordLegs();
        // The 1 s start delay leaves room to set the block before the first step falls due. The
        // 1000 s encounter time keeps encounters out of the 3 s run.
        StartPatrol(false, false, 1000, /*startDelay=*/1.0f);
        c.block(*patrol_, *controller_);
        RunFor(3.0f);
        EXPECT_TRUE(legs_.empty());
        EXPECT_EQ(patrol_->nextLocation, -1);
    }
}

TEST_F(WayPointMovementTest, EncounterArrivalResetsThePlayersSighting) {
    MakeEnemy({});
    AddWayPoint({1.5f, 0.0f, 0.0f}, 1000.0f);
    auto* sighting = player_->AddComponent<game::SeeAndDistractEnemy>();
    auto* noticing = player_->AddComponent<engine::BoxCollider>();
    noticing->isTrigger = true;
    // Starts with the trigger off and the flag set, the opposite of what the arrival should leave,
    // so both checks can fail.
    noticing->SetEnabled(false);
    sighting->enemyInRange = true;
    player_->transform().SetPosition({1.5f, 0.0f, 3.0f});
    StartPatrol(false, false, 1);
    ASSERT_TRUE(StepUntil([&] { return EncounterLines() == 1; }, 2.0f));
    // The enemy still walks to the old spot. With the player far away, the trigger is not switched
    // back on around the enemy.
    player_->transform().SetPosition({-10.0f, 0.0f, -10.0f});
    ASSERT_TRUE(StepUntil([&] { return !patrol_->isDistracted; }, 8.0f));
    EXPECT_TRUE(noticing->enabled());
    EXPECT_FALSE(sighting->enemyInRange);
}

}  // namespace
}  // namespace enemy_testing
