/*
 * Exercises the enemy's reaction components one by one. A test builds a component in a small world
 * and either calls its trigger methods with a chosen collider or activates its object, then checks
 * the result in sounds, enemy state, weapons or the level's outcome. Delayed effects are checked
 * by running game time to just before and just after the expected moment, so the lengths of the
 * waits within a test add up to one timeline. Objects that act on activation are mostly built
 * hidden, filled in and then shown, because showing them starts the reaction.
 */
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/ApplyDie.h"
#include "game/enemy/CheckPlayer.h"
#include "game/enemy/DisableRandomMovement.h"
#include "game/enemy/HelpMe.h"
#include "game/enemy/LookInOneDirection.h"
#include "game/enemy/LookToTarget.h"
#include "game/enemy/RatReaction.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/ThrowWeaponToPlayer.h"
#include "game/enemy/VandalizeAnimationChange.h"
#include "game/enemy/VandalizeFloor.h"
#include "game/enemy/VandalizeFloorReaction.h"
#include "game/enemy/VandalizeReaction.h"
#include "game/enemy/VandalizeRun.h"
#include "game/enemy/WeaponsHit.h"
#include "tests/game/ReactionFixture.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Gives the tests an enemy that is already walking a patrol route, plus helpers that build a
// reaction, hold the enemy still and check when the level is won. The tests reach the patrol,
// agent and HUD through the base fixture.
class ReactionsTest : public enemy_testing::ReactionFixture {
protected:
    void SetUp() override {
        ReactionFixture::SetUp();
        MakeEnemy({});
        AddRoute(2);
        StartPatrol(true);
        Step();
        // Fetched last because the collider belongs to the enemy that MakeEnemy created.
        enemyBody_ = enemy_->GetComponent<engine::BoxCollider>();
    }
    // A reaction object with its own waypoint, hidden until the test shows it.
    template <class T>
    T* MakeReaction(const char* name) {
        game::WayPoint* point = AddWayPoint({0.0f, 0.0f, 8.0f}, 20.0f);
        // AddWayPoint also appends the point to route_. Taking it off again keeps the reaction's
        // own waypoint out of the patrol route.
        route_.pop_back();
        GameObject* object = point->gameObject();
        object->SetName(name);
        object->SetTag("Untagged");
        // Hidden before the component is added, so a test can set the component's fields first and
        // activation then finds them filled in.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Not yet won just before SECONDS from now, won just after.
    void ExpectWinAfter(float seconds) {
        // The two waits end 0.1 s after the expected moment. A caller that chains a second check
        // must take that 0.1 s off its next wait.
        RunFor(seconds - 0.1f);
        EXPECT_FALSE(Won());
        RunFor(0.2f);
        EXPECT_TRUE(Won());
    }
    // Keeps the enemy where it is, so that only the test's calls reach the reaction's trigger.
    void HoldEnemy() {
        agent_->SetSpeed(0.0f);
        Step();
    }
    // Lets the HUD take another win, to see that a second one was scheduled.
    void ForgetWin() {
        // A win leaves its mark until it is cleared, and ExpectWinAfter starts by requiring that
        // the level is not won, so both the flag and the screen are reset.
        hud_->isLevelCompleted = false;
        winScreen_->SetActive(false);
    }

    // Borrowed from enemy_, not owned. Tests pass it to OnTriggerEnter as the body that arrived.
    engine::BoxCollider* enemyBody_ = nullptr;
};

TEST_F(ReactionsTest, RatReactionScreamsOnceButEveryArrivalSchedulesALevelWin) {
    auto* rat = MakeReaction<game::RatReaction>("RatTrap");
    engine::AudioSource* scream = AddSource("scream");
    engine::AudioSource* line = AddSource("line");
    rat->vandalizeReact = scream;
    rat->dialogue = line;
    rat->gameObject()->SetActive(true);
    HoldEnemy();

    rat->OnTriggerEnter(*enemyBody_);
    RunFor(0.75f);
    EXPECT_EQ(PlayCount(*scream), 0);
    RunFor(0.1f);
    EXPECT_EQ(PlayCount(*scream), 1);
    RunFor(1.0f);
    EXPECT_EQ(PlayCount(*line), 0);
    RunFor(0.1f);
    EXPECT_EQ(PlayCount(*line), 1);
    RunFor(0.05f);
    rat->OnTriggerEnter(*enemyBody_);  // 2 s after the first arrival
    ExpectWinAfter(3.8f);             // the first: 0.8 + 5 s after it
    // The clock now stands at 5.9 s. The second win is due at 7.8 s, which leaves the 1.9 s used
    // below.
    ForgetWin();
    ExpectWinAfter(1.9f);             // the second: 0.8 + 5 s after the second arrival
    // Checked only now, when the second arrival's whole schedule has run, so a late repeat of
    // either sound would have been counted.
    EXPECT_EQ(PlayCount(*scream), 1);
    EXPECT_EQ(PlayCount(*line), 1);
}

TEST_F(ReactionsTest, VandalizeReactionShoutsOnceTurnsAngryAndWinsAfterItsAnimTimeOnEveryArrival) {
    auto* reaction = MakeReaction<game::VandalizeReaction>("GateReaction");
    auto* angry = reaction->gameObject()->AddComponent<game::AngryAnimation>();
    // Switched off first, so that finding it enabled later shows that the arrival turned it on.
    angry->SetEnabled(false);
    GameObject* cam = World().CreateGameObject("PorchCam");
    cam->SetActive(false);
    reaction->reactionCam = cam;
    engine::AudioSource* shout = AddSource("shout");
    engine::AudioSource* line = AddSource("line");
    reaction->vandalizeReact = shout;
    reaction->dialogue = line;
    // The waits below are worked out from this default of 8 s, so a changed default fails here
    // first and explains the later failures.
    EXPECT_FLOAT_EQ(reaction->Anim_time, 8.0f);
    reaction->gameObject()->SetActive(true);
    EXPECT_EQ(patrol_->wayPointsData.front().Get(), reaction->gameObject()->GetComponent<game::WayPoint>())
        << "activation sends the enemy to the reaction's waypoint";
    // Activation has just pointed the enemy at this waypoint. Left moving, it could walk in and
    // add an arrival that the timeline below does not count.
    HoldEnemy();

    reaction->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(PlayCount(*shout), 1);
    EXPECT_TRUE(angry->enabled());
    RunFor(1.05f);
    EXPECT_EQ(PlayCount(*line), 1);
    RunFor(4.0f);
    EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Attack)) << "angry 5 s after the arrival";
    // The second arrival comes at 1.05 + 4.0 = 5.05 s, before the first win at 8 s, so two wins
    // are pending at once.
    reaction->OnTriggerEnter(*enemyBody_);
    EXPECT_EQ(PlayCount(*shout), 1);
    ExpectWinAfter(8.0f - 5.05f);
    ForgetWin();
    // The second win is due at 5.05 + 8 = 13.05 s and the clock stands at 8.1 s, which leaves 4.95
    // s.
    ExpectWinAfter(5.05f - 0.1f);
}

TEST_F(ReactionsTest, VandalizeFloorStopsTheEnemyRaisesItsEventPlaysAndWinsFiveSecondsLater) {
    GameObject* floor = World().CreateGameObject("Floor");
    auto* slip = floor->AddComponent<game::VandalizeFloorReaction>();
    engine::AudioSource* react = AddSource("react");
    slip->vandalizeReact = react;
    int raised = 0;
    game::VandalizeFloorReaction::fearAnimationCake.Add([&] { ++raised; });
    Step();
    // The player's collider goes in first, while the count is still zero, to show that the
    // reaction filters on who enters.
    slip->OnTriggerEnter(*player_->AddComponent<engine::BoxCollider>());  // not the enemy
    EXPECT_EQ(raised, 0);
    slip->OnTriggerEnter(*enemyBody_);
    EXPECT_EQ(agent_->speed(), 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(PlayCount(*react), 1);
    // No time has run since the trigger call, so the full five seconds are still ahead.
    ExpectWinAfter(5.0f);
}

TEST_F(ReactionsTest, VandalizeFloorsUseDoesNothingAndItsLevelCompleteWins) {
    GameObject* zone = World().CreateGameObject("VandalizeFloor");
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* floor = zone->AddComponent<game::VandalizeFloor>();
    Step();
    floor->onInteraction();
    // Longer than the five-second delay of VandalizeFloorReaction, so a win scheduled in the same
    // way would have shown by now.
    RunFor(6.0f);
    EXPECT_FALSE(Won());
    // The win is expected within the call itself, as no time runs before the check.
    floor->LevelComplete();
    EXPECT_TRUE(Won());
}

TEST_F(ReactionsTest, SmallOnePurposePiecesDoTheirOneThing) {
    // VandalizeAnimationChange: the enemy's animation stops.
    auto* water = World().CreateGameObject("ChangedWater")->AddComponent<game::VandalizeAnimationChange>();
    // The enemy has to be walking beforehand, or finding it idle after the trigger would prove
    // nothing.
    ASSERT_EQ(State(), static_cast<int>(game::Enemy_States::Walk));
    water->OnTriggerEnter(*enemyBody_);
    EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::IDLE));

    // VandalizeRun: its event on the first activation only.
    int runs = 0;
    // Subscribed before the component is added, because the event belongs to its first activation
    // and would otherwise be missed.
    game::VandalizeRun::runAnim.Add([&] { ++runs; });
    GameObject* runObject = World().CreateGameObject("Run");
    runObject->AddComponent<game::VandalizeRun>();
    Step();
    // Hiding and showing the object activates it a second time, which must leave the count at one.
    runObject->SetActive(false);
    runObject->SetActive(true);
    Step();
    EXPECT_EQ(runs, 1);

    // RunAway: the snoring stops at once, the line comes 8 s later.
    engine::AudioSource* snore = AddSource("snore");
    // A looping sound does not end by itself, so silence after activation means that RunAway
    // stopped it.
    snore->SetLoop(true);
    snore->Play();
    engine::AudioSource* line = AddSource("who");
    GameObject* wake = World().CreateGameObject("TVOn");
    wake->SetActive(false);
    auto* runAway = wake->AddComponent<game::RunAway>();
    runAway->snoring = snore;
    runAway->dialogue = line;
    wake->SetActive(true);
    EXPECT_FALSE(snore->isPlaying());
    RunFor(7.9f);
    EXPECT_EQ(PlayCount(*line), 0);
    RunFor(0.2f);
    EXPECT_EQ(PlayCount(*line), 1);
}

// The calls fall at 25 s and 50 s, and the clock reads 25.1 s and 50.1 s when they are counted.
// After isEnable is cleared, another 50 s would have held two more calls, so an unchanged count
// shows that the repetition has stopped.
TEST_F(ReactionsTest, HelpMeCallsEveryTwentyFiveSecondsWhileEnabled) {
    engine::AudioSource* voice = AddSource("help");
    GameObject* lure = World().CreateGameObject("GhostLure");
    auto* help = lure->AddComponent<game::HelpMe>();
    help->helpMe = voice;
    Step();
    EXPECT_TRUE(help->isEnable);
    RunFor(24.9f);
    EXPECT_EQ(PlayCount(*voice), 0);
    RunFor(0.2f);
    EXPECT_EQ(PlayCount(*voice), 1);
    RunFor(25.0f);
    EXPECT_EQ(PlayCount(*voice), 2);
    help->isEnable = false;
    RunFor(50.0f);
    EXPECT_EQ(PlayCount(*voice), 2);
}

// Runs the component twice on the same two weapons. Without the attack the level is won after 2 s;
// with it the view turns, the weapons come loose and fly at the aim point, and the level is set to
// fail.
TEST_F(ReactionsTest, ThrowWeaponToPlayerWinsWithoutTheAttackAndWithItPullsTheWeaponsAndFailsTheLevel) {
    GameObject* rig = World().CreateGameObject("PlayerCam", player_);
    rig->SetTag(game::Constant::TAG::PLAYER_CAM);
    rig->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    // The test never assigns pointToThrow. The component has to find this object itself, so it
    // carries the name the component declares.
    GameObject* aim = World().CreateGameObject(game::ThrowWeaponToPlayer::kTargetName, rig);
    aim->transform().SetLocalPosition({0.0f, 0.0f, 1.2f});
    GameObject* rack = World().CreateGameObject("Rack");
    rack->transform().SetPosition({6.0f, 1.5f, -10.0f});  // east of the player at (0, 0, -10)
    std::vector<GameObject*> weapons;
    for (int i = 0; i < 2; ++i) {
        GameObject* weapon = World().CreateGameObject("Weapon", rack);
        weapon->transform().SetLocalPosition({0.0f, 0.0f, 0.6f * static_cast<float>(i)});
        auto* box = weapon->AddComponent<engine::BoxCollider>();
        box->size = {0.2f, 0.2f, 0.8f};
        // The weapons start as disabled, kinematic triggers hanging on the rack, the opposite of
        // each state checked after the attack.
        box->isTrigger = true;
        box->SetEnabled(false);
        auto* body = weapon->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        weapons.push_back(weapon);
    }
    struct Case {
        bool attack;
    };
    // The attack leaves the weapons unparented, solid and non-kinematic, and both cases share
    // them, so the attack goes last and starts with them on the rack.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.attack ? "attack" : "no attack");
        GameObject* stage = World().CreateGameObject("WeaponsAttack");
        stage->SetActive(false);
        auto* thrower = stage->AddComponent<game::ThrowWeaponToPlayer>();
        thrower->shouldAttackOnPlayer = c.attack;
        for (GameObject* weapon : weapons) thrower->weapons.emplace_back(weapon);
        stage->SetActive(true);
        EXPECT_EQ(thrower->pointToThrow.Get(), aim);
        if (!c.attack) {
            ExpectWinAfter(2.0f);
            ForgetWin();
            continue;
        }
        RunFor(0.6f);
        // The first weapon is at (6, 1.5, -10) and the view at (0, 2, -10), so the exact direction
        // has an x of about 0.997. The limit of 0.95 allows roughly 18 degrees of error.
        EXPECT_GT(rig->transform().forward().x, 0.95f) << "the view turns to the first weapon";
        RunFor(1.5f);
        for (GameObject* weapon : weapons) {
            EXPECT_EQ(weapon->parent(), nullptr);
            auto* box = weapon->GetComponent<engine::BoxCollider>();
            EXPECT_TRUE(box->enabled());
            EXPECT_FALSE(box->isTrigger);
            EXPECT_FALSE(weapon->GetComponent<engine::Rigidbody>()->isKinematic);
        }
        // The overlay and the fail popup are checked as pending calls, so the test need not wait
        // for them to run.
        EXPECT_TRUE(hud_->IsInvoking("ShowHitOverlay"));
        EXPECT_TRUE(hud_->IsInvoking("showLevelFailPopup"));
        const float before = glm::distance(weapons[0]->transform().position(), aim->transform().position());
        RunFor(0.3f);
        EXPECT_LT(glm::distance(weapons[0]->transform().position(), aim->transform().position()), before)
            << "pulled toward the player";
        // By now 0.6 + 1.5 + 0.3 = 2.4 s have passed, beyond the 2 s at which the other case wins.
        EXPECT_FALSE(Won());
    }
}

// The enemy and the charm lie in clearly different directions from both weapons, so facing one
// while walking to the other can be told apart.
TEST_F(ReactionsTest, WeaponsHitTurnsEachWeaponToTheEnemyAndWalksItToTheCharm) {
    GameObject* charm = World().CreateGameObject("CharmMarker");
    charm->SetTag(game::WeaponsHit::kCharmTag);
    charm->transform().SetPosition({-8.0f, 0.0f, 8.0f});
    enemy_->transform().SetPosition({0.0f, 0.0f, 10.0f});
    Step();
    std::vector<GameObject*> walkers;
    for (float x : {-6.0f, 6.0f}) {
        GameObject* weapon = World().CreateGameObject("Weapon");
        weapon->transform().SetPosition({x, 0.0f, -6.0f});
        weapon->AddComponent<engine::NavMeshAgent>();
        walkers.push_back(weapon);
    }
    GameObject* stage = World().CreateGameObject("WeaponsHitStage");
    stage->SetActive(false);
    auto* hit = stage->AddComponent<game::WeaponsHit>();
    for (GameObject* weapon : walkers) hit->weapons.emplace_back(weapon);
    Step();
    // No step follows, so the turn and the new destination must both come from the activation
    // itself.
    stage->SetActive(true);
    for (GameObject* weapon : walkers) {
        const glm::vec3 toEnemy = glm::normalize(enemy_->transform().position() - weapon->transform().position());
        // A weapon facing the charm instead would score only about 0.88 from x = -6 and 0.91 from
        // x = 6, so 0.99 accepts the enemy's direction alone.
        EXPECT_GT(glm::dot(weapon->transform().forward(), toEnemy), 0.99f);
        EXPECT_LT(glm::distance(weapon->GetComponent<engine::NavMeshAgent>()->destination(), charm->transform().position()),
                  0.3f);
    }
}

// The target lies 5 m along x, 5 m along z and 2 m below the lookers. The full look tilts down by
// about 16 degrees, while the one-direction look drops the tilt and keeps the 45 degree heading.
TEST_F(ReactionsTest, LookersFaceTheirTargetAndTheOneDirectionLookerKeepsOnlyItsHeading) {
    GameObject* target = World().CreateGameObject("Player");
    target->transform().SetPosition({5.0f, 0.0f, 5.0f});
    GameObject* eyes = World().CreateGameObject("Eyes");
    eyes->transform().SetPosition({0.0f, 2.0f, 0.0f});
    eyes->AddComponent<game::LookToTarget>()->targetToLook = target;
    GameObject* heading = World().CreateGameObject("Portrait");
    heading->transform().SetPosition({0.0f, 2.0f, 0.0f});
    heading->AddComponent<game::LookInOneDirection>()->targetToLook = target;
    // Without a target: the player's view (a level template cannot name the player).
    GameObject* rig = World().CreateGameObject("PlayerCam");
    rig->SetTag(game::Constant::TAG::PLAYER_CAM);
    rig->transform().SetPosition({-5.0f, 2.0f, 0.0f});
    GameObject* portrait = World().CreateGameObject("Eye");
    portrait->transform().SetPosition({0.0f, 2.0f, 0.0f});
    portrait->AddComponent<game::LookInOneDirection>();
    Step();
    // The view is due west of the portrait, along negative x. With zero heading along positive z
    // and 90 along positive x, that is 270 degrees.
    EXPECT_NEAR(portrait->transform().eulerAngles().y, 270.0f, 1e-2f);
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - eyes->transform().position());
    EXPECT_GT(glm::dot(eyes->transform().forward(), toTarget), 0.999f);
    const glm::vec3 euler = heading->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 45.0f, 1e-2f);
}

TEST_F(ReactionsTest, DisableRandomMovementActsOnLevelThreeOnly) {
    for (const int level : {3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        game::Constant::CurrLevel = level;
        // Set again in each pass, because the level 3 pass clears it and level 4 must be seen to
        // leave it alone.
        patrol_->moveRandomInWayPoints = true;
        auto* disable = enemy_->AddComponent<game::DisableRandomMovement>();
        // Checked straight after the component is added, so the change has to happen as it wakes,
        // with CurrLevel already set.
        EXPECT_EQ(patrol_->moveRandomInWayPoints, level != 3);
        enemy_->RemoveComponent(*disable);
        Step();
    }
}

TEST_F(ReactionsTest, CheckPlayerTracksTheRigAndWinsOnEntryWhileTheBurgerIsGone) {
    GameObject* rigObject = World().CreateGameObject("PlayerCam");
    rigObject->SetTag(game::Constant::TAG::PLAYER_CAM);
    auto* rig = rigObject->AddComponent<engine::BoxCollider>();
    GameObject* burger = World().CreateGameObject("Burger");
    auto* check = World().CreateGameObject("CheckPlayer")->AddComponent<game::CheckPlayer>();
    check->burger = burger;
    // The player counts as present before any trigger event has arrived.
    EXPECT_TRUE(check->IsPlayer);
    check->OnTriggerExit(*rig);
    EXPECT_FALSE(check->IsPlayer);
    check->OnTriggerEnter(*rig);
    EXPECT_TRUE(check->IsPlayer);
    EXPECT_FALSE(Won()) << "the burger is still there";
    burger->SetActive(false);
    // The burger is gone now, so this entry differs from the winning one below only in who enters.
    check->OnTriggerEnter(*enemyBody_);
    EXPECT_FALSE(Won());
    check->OnTriggerEnter(*rig);
    EXPECT_TRUE(Won());
}

// The first use runs the shower for about a second and changes nothing else. The second runs it
// again, then shows the steam and the coloured water, hides the clear water and switches the dye
// object off.
TEST_F(ReactionsTest, ApplyDieShowersOnceAndColoursTheWaterAndRemovesItselfTheSecondTime) {
    GameObject* dye = World().CreateGameObject("DyeInShower");
    auto* apply = dye->AddComponent<game::ApplyDie>();
    GameObject* steam = World().CreateGameObject("Die");
    GameObject* clear = World().CreateGameObject("PrevWater");
    GameObject* purple = World().CreateGameObject("WaterColor");
    GameObject* shower = World().CreateGameObject("WaterShower");
    // The clear water stays visible as the starting picture; the other three start hidden so that
    // showing them can be observed.
    for (GameObject* o : {steam, purple, shower}) o->SetActive(false);
    apply->Die = steam;
    apply->PrevWater = clear;
    apply->WaterColor = purple;
    apply->WaterShower = shower;

    apply->EnableShower();
    EXPECT_TRUE(shower->activeSelf());
    RunFor(1.05f);
    EXPECT_FALSE(shower->activeSelf());
    EXPECT_TRUE(clear->activeSelf());
    EXPECT_FALSE(purple->activeSelf());
    // The dye must stay active after the first use, or there would be no second one.
    EXPECT_TRUE(dye->activeSelf());

    apply->EnableShower();
    RunFor(1.05f);
    EXPECT_FALSE(shower->activeSelf());
    EXPECT_TRUE(steam->activeSelf());
    EXPECT_FALSE(clear->activeSelf());
    EXPECT_TRUE(purple->activeSelf());
    EXPECT_FALSE(dye->activeSelf());
}

}  // namespace
