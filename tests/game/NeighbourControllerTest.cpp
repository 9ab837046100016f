/*
 * Follows an enemy from the alert through the scream and the chase to a catch or to giving up, and
 * then through a revive. Tests start a chase either by letting sight find the player or by calling
 * Alert directly, then advance time and read the state, the agent and the patrol. The static
 * hidePlayer flag separates where the enemy believes the player is from where the player stands,
 * because a hidden player no longer updates the destination. Table cases call Restart first, since
 * a catch leaves the agent disabled.
 */
#include "game/core/SoundManager.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/SightFixture.h"

#include <glm/glm.hpp>

#include <vector>

namespace {

using enemy_testing::SightFixture;
using game::Enemy_States;

// One sight poll of 0.4 s plus a little slack.
constexpr float kPollWindow = 0.45f;

class NeighbourControllerTest : public SightFixture {
public:
    [[nodiscard]] glm::vec3 EnemyPosition() const { return enemy_->transform().position(); }

    // Alerts the enemy at a destination right beside it, then puts the unseen player DISTANCE
    // away: the first chase pass, after the 1 s scream, finds the agent at its destination.
    void AlertWithPlayerAt(float distance) {
        // Hiding comes first, so sight can neither raise the alert early nor move the destination
        // after the player is put elsewhere.
        game::AlertComponent::hidePlayer = true;
        PutPlayer(EnemyPosition() + glm::vec3(0.0f, 0.0f, 0.2f));
        // The destination is taken from the player's position at this moment, 0.2 units away. The
        // move that follows changes only the distance that the catch is judged by.
        controller_->Alert(player_);
        PutPlayer(EnemyPosition() + glm::vec3(0.0f, 0.0f, distance));
    }
};

TEST_F(NeighbourControllerTest, AlertScreamsForOneSecondThenRunsAndASecondAlertIsIgnored) {
    int raised = 0;
    game::NeighbourController::OnAlert.Add([&] { ++raised; });
    // Twelve units is beyond sight, so the alert comes only from the calls below, and it is too
    // far for a catch on the first chase pass.
    PutPlayer({0.0f, 0.0f, -12.0f});
    controller_->Alert(player_);
    controller_->Alert(player_);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(controller_->isAlert);
    EXPECT_FALSE(patrol_->enabled());
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Scream));
    EXPECT_EQ(agent_->speed(), 0.0f);

    // The two runs bracket the one-second scream: still screaming at 0.9 s, running at 1.1 s.
    RunFor(0.9f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Scream));
    RunFor(0.2f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::Run));
    EXPECT_EQ(agent_->speed(), 2.5f);
}

TEST_F(NeighbourControllerTest, CatchesWithinOneAndAHalfUnitsAndGivesUpBeyondAtItsDestination) {
    struct Case {
        int level;
        float distance;
        bool caught;
        Enemy_States state;
    };
    // The limit includes 1.5 itself, while 1.6 is already too far. Level 3 catches with a kick,
    // and levels 1 and 4 with the ordinary attack.
    const std::vector<Case> cases = {
        {1, 1.5f, true, Enemy_States::Attack},
        {3, 1.5f, true, Enemy_States::Kick},
        {4, 1.0f, true, Enemy_States::Attack},
        {1, 1.6f, false, Enemy_States::IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at " + std::to_string(c.distance));
        Restart();
        game::Constant::CurrLevel = c.level;
        engine::GameObject* cue = World().CreateGameObject("DetectionSound");
        alert_->detectionSound = cue;
        patrol_->enemyInteractionTime = 1000;
        AlertWithPlayerAt(c.distance);
        // Long enough for the one-second scream and the first chase pass, which decides between
        // catching and giving up.
        RunFor(1.1f);
        // The alert ends and the cue is hidden in both outcomes. What differs is the agent, the
        // target and the patrol.
        EXPECT_FALSE(controller_->isAlert);
        EXPECT_EQ(State(), static_cast<int>(c.state));
        EXPECT_FALSE(cue->activeSelf());
        if (c.caught) {
            EXPECT_FALSE(agent_->enabled()) << "the level fails: the enemy stands still";
            // A catch keeps its target, whereas giving up clears it and hands control back to the
            // patrol.
            EXPECT_EQ(controller_->Target.Get(), player_);
        } else {
            EXPECT_TRUE(agent_->enabled());
            EXPECT_EQ(controller_->Target.Get(), nullptr);
            EXPECT_FLOAT_EQ(agent_->stoppingDistance(), 0.5f);
            EXPECT_TRUE(patrol_->enabled());
            EXPECT_FALSE(patrol_->isDistracted);
        }
    }
}

TEST_F(NeighbourControllerTest, ACatchAfterTheWinPlaysButDoesNotFailTheLevel) {
    struct Case {
        bool won;
        bool fails;
    };
    for (const Case& c : std::vector<Case>{{true, false}, {false, true}}) {
        SCOPED_TRACE(c.won ? "won" : "not won");
        Restart();
        engine::GameObject* holder = World().CreateGameObject("HUD");
        holder->SetTag(game::Constant::TAG::HUD);
        auto* hud = holder->AddComponent<game::HUD>();
        // Lets the HUD start before the flag is set, so nothing it does at the start can overwrite
        // the value.
        Step();
        hud->isLevelWon = c.won;
        AlertWithPlayerAt(1.0f);
        RunFor(1.1f);
        // The attack state is the same in both cases. Winning only holds back the consequences:
        // the agent stays enabled and no fail steps are scheduled.
        EXPECT_EQ(State(), static_cast<int>(Enemy_States::Attack));
        EXPECT_EQ(agent_->enabled(), !c.fails);
        // IsInvoking is true only while a call is still waiting, so this reads the scheduled
        // failure before it is shown.
        EXPECT_EQ(hud->IsInvoking("ShowHitOverlay"), c.fails);
        EXPECT_EQ(hud->IsInvoking("showLevelFailPopup"), c.fails);
    }
}

TEST_F(NeighbourControllerTest, AChaseToTheLastSeenPlaceGivesUpAndAVisiblePlayerIsSeenAgainWithinOnePoll) {
    PutPlayer({0.0f, 0.0f, -4.0f});
    ASSERT_TRUE(StepUntil([&] { return controller_->isAlert; }, 1.0f));
    // Gone from sight while still in the sphere: the enemy runs on to where it saw the player.
    game::AlertComponent::hidePlayer = true;
    // Still in the sphere at about 4.1 units from the start, but 5 units from the place last seen,
    // so arriving there cannot end in a catch.
    PutPlayer({4.0f, 0.0f, -1.0f});
    // Four units at a speed of 2.5 take 1.6 s, plus one second of screaming, so five seconds leave
    // ample room.
    ASSERT_TRUE(StepUntil([&] { return !controller_->isAlert; }, 5.0f));
    EXPECT_LT(glm::distance(EnemyPosition(), glm::vec3(0.0f, 0.0f, -4.0f)), 1.5f);
    EXPECT_EQ(State(), static_cast<int>(Enemy_States::IDLE));

    // The player stays put, so the new alert shows that polling resumed after the chase without a
    // new entry into the sphere.
    game::AlertComponent::hidePlayer = false;
    EXPECT_TRUE(StepUntil([&] { return controller_->isAlert; }, kPollWindow));
}

TEST_F(NeighbourControllerTest, OutOfSightTheChaseKeepsToTheLastSeenPlaceAndReappearingMovesIt) {
    const glm::vec3 seen{0.0f, 0.0f, -5.0f};
    const glm::vec3 later{5.0f, 0.0f, 0.0f};
    PutPlayer(seen);
    ASSERT_TRUE(StepUntil([&] { return controller_->isAlert; }, 1.0f));
    game::AlertComponent::hidePlayer = true;
    PutPlayer(later);
    // Only about 0.3 s of this is running, some 0.75 units, so the enemy is still far from its
    // destination and the chase is still on.
    RunFor(1.3f);  // the scream and a few passes
    ASSERT_TRUE(controller_->isAlert);
    EXPECT_LT(glm::distance(agent_->destination(), seen), 0.3f);

    game::AlertComponent::hidePlayer = false;
    // Shorter than the 0.4 s sight poll, so the chase has to look for the player on its own,
    // quicker passes.
    RunFor(0.25f);
    EXPECT_LT(glm::distance(agent_->destination(), later), 0.3f);
}

TEST_F(NeighbourControllerTest, ARevivePutsTheEnemyAtTheSecondPositionFromLevelTen) {
    struct Case {
        int level;
        glm::vec3 expected;
    };
    const glm::vec3 first{5.0f, 0.0f, 5.0f};
    const glm::vec3 second{-5.0f, 0.0f, 6.0f};
    // Levels 9 and 10 sit on either side of the switch. Both positions are assigned in each case,
    // so the level alone decides which one is used.
    for (const Case& c : std::vector<Case>{{9, first}, {10, second}}) {
        SCOPED_TRACE(c.level);
        Restart();
        game::Constant::CurrLevel = c.level;
        engine::GameObject* spot1 = World().CreateGameObject("Revive1");
        spot1->transform().SetPosition(first);
        engine::GameObject* spot2 = World().CreateGameObject("Revive2");
        spot2->transform().SetPosition(second);
        controller_->childRevivePosition = spot1;
        controller_->childRevivePosition2 = spot2;
        // A catch disables the agent, which is the state that the revive has to undo.
        AlertWithPlayerAt(1.0f);
        RunFor(1.1f);
        ASSERT_FALSE(agent_->enabled());

        controller_->onPlayerEscapeTheRange();
        controller_->ResetChildPosition();
        Step();
        EXPECT_TRUE(agent_->enabled());
        // A revive resets the stopping distance to zero, unlike giving up, which leaves it at 0.5.
        EXPECT_FLOAT_EQ(agent_->stoppingDistance(), 0.0f);
        const glm::vec3 at = EnemyPosition();
        EXPECT_NEAR(at.x, c.expected.x, 0.05f);
        EXPECT_NEAR(at.z, c.expected.z, 0.05f);
    }
}

TEST_F(NeighbourControllerTest, TheEnemyEnteringADoorZonePlaysTheDoorSound) {
    // The door sound is chosen by name, so the clip has to be in the library before the zone is
    // entered.
    audio_->library().Register(Clip());
    engine::GameObject* manager = World().CreateGameObject("SoundManager");
    auto* efx = manager->AddComponent<engine::AudioSource>();
    auto* sounds = manager->AddComponent<game::SoundManager>();
    sounds->efxSource = efx;
    sounds->DOOR_OPEN = "cue";

    engine::GameObject* door = World().CreateGameObject("DoorZone");
    door->SetTag(game::Constant::TAG::DOOR);
    door->transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto* zone = door->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {1.0f, 1.0f, 1.0f};
    // The zone surrounds the enemy from the start. Three steps let physics report the entry, and
    // staying inside must not add more plays.
    Step(3);
    EXPECT_EQ(PlayCount(*efx), 1);
}

}  // namespace
