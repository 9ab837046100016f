/*
 * Places an enemy and a player in a simulated world, lets time pass and checks when sight raises
 * the alert and what the alert changes. In the tests built on SightFixture, PutPlayer sets the
 * scene, RunFor or StepUntil advances the clock, and Alerted() or a component's own state gives
 * the result. Table tests call Restart before each case, because walls, sounds and a raised alert
 * would otherwise carry over. The static hidePlayer flag and the alert's foundPlayer flag are the
 * shared state that switches detection on and off. The EnemyCam test needs none of this and builds
 * a bare engine for each case.
 */
#include "game/enemy/DecreaseLineOfSight.h"
#include "game/enemy/DetectionSound.h"
#include "game/enemy/DisableDetection.h"
#include "game/enemy/EnableDetection.h"
#include "game/enemy/EnemyCam.h"
#include "game/enemy/NeighborChase.h"
#include "tests/game/SightFixture.h"

#include <string>
#include <vector>

namespace {

using enemy_testing::SightFixture;

// Sight and the alert use a poll every 0.4 s; a few frames of slack for the physics step that
// reports the entry.
constexpr float kPollWindow = 0.45f;

class LineOfSightTest : public SightFixture {
public:
    // Reads the controller's flag rather than the sight's, so a true result means that sight went
    // all the way through to a raised alert.
    bool Alerted() const { return controller_->isAlert; }
};

// Both cases use the same wall and positions, so only the layer can change the outcome. The
// blocked case then goes on to show that sight keeps polling a player who is already inside the
// sphere.
TEST_F(LineOfSightTest, WallsOnTheHouseLayerBlockSightAndSteppingOutIsSeenWithinOnePoll) {
    struct Case {
        const char* wallLayer;
        bool blocks;
    };
    const std::vector<Case> cases = {{"House", true}, {"Default", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallLayer);
        Restart();
        engine::GameObject* wall = AddWall({0.0f, 1.5f, -2.0f}, {3.0f, 3.0f, 0.3f});
        wall->SetLayer(engine::Layers::NameToLayer(c.wallLayer));
        PutPlayer({0.0f, 0.0f, -4.0f});
        RunFor(2.0f);
        EXPECT_EQ(Alerted(), !c.blocks);
        // The see-through case has already raised the alert, and the rest needs an enemy that is
        // not yet alerted.
        if (!c.blocks) continue;
        // This flag is true while the wall is in the way and turns false once the player is seen,
        // so it reads the opposite way to Alerted().
        EXPECT_TRUE(sight_->targetInLineOFSight);

        // From the origin the player is now 5 units away, and the line to them crosses the wall's
        // depth, z = -2, at x = 2.67. The wall ends at x = 1.5, so the view is clear.
        PutPlayer({4.0f, 0.0f, -3.0f});  // still in the sphere, past the wall's end
        EXPECT_TRUE(StepUntil([&] { return Alerted(); }, kPollWindow));
        EXPECT_FALSE(sight_->targetInLineOFSight);
        EXPECT_EQ(controller_->Target.Get(), player_);
    }
}

TEST_F(LineOfSightTest, AHiddenPlayerIsNeverSeenAndLeavingTheHideIsSeenAtTheNextPoll) {
    game::AlertComponent::hidePlayer = true;
    PutPlayer({0.0f, 0.0f, -4.0f});
    // Three seconds span seven polls of 0.4 s, so the hidden player is passed over repeatedly and
    // not just once.
    RunFor(3.0f);
    EXPECT_FALSE(Alerted());
    EXPECT_FALSE(sight_->canSeePlayer(player_));

    // The player does not move here, so no new entry into the sphere is reported. The alert has to
    // come from a poll that kept running while the player was hidden.
    game::AlertComponent::hidePlayer = false;
    EXPECT_TRUE(StepUntil([&] { return Alerted(); }, kPollWindow));
}

TEST_F(LineOfSightTest, SeesInEveryDirectionInsideTheSphereAndNothingOutsideIt) {
    struct Case {
        const char* where;
        glm::vec3 position;
        bool seen;
    };
    // The enemy faces +z.
    const std::vector<Case> cases = {
        {"in front", {0.0f, 0.0f, 4.0f}, true},
        {"behind", {0.0f, 0.0f, -4.0f}, true},
        {"to the side", {-4.0f, 0.0f, 0.0f}, true},
        {"outside the sphere", {0.0f, 0.0f, -7.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Restart();
        PutPlayer(c.position);
        // StepUntil returns false when the time runs out, so the outside case waits the full
        // second, more than two polls, before it counts as unseen.
        EXPECT_EQ(StepUntil([&] { return Alerted(); }, 1.0f), c.seen);
    }
}

TEST_F(LineOfSightTest, NotLookingSilencesTheChaseMusicButSightStillWorks) {
    engine::GameObject* music = World().CreateGameObject("ChaseMusic");
    auto* chase = music->AddComponent<engine::AudioSource>();
    chase->SetClip(Clip());
    // A looping clip cannot end by itself, so silence after StopLookingForTarget means the call
    // stopped it.
    chase->SetLoop(true);
    alert_->chaseSound = chase;
    chase->Play();
    alert_->StopLookingForTarget();  // what a waypoint with notDetect does
    EXPECT_FALSE(chase->isPlaying());

    PutPlayer({0.0f, 0.0f, -4.0f});
    EXPECT_TRUE(StepUntil([&] { return Alerted(); }, 1.0f));
}

TEST_F(LineOfSightTest, TheAlertFreezesTheCameraSilencesThePlayerAndShowsTheDetectionObject) {
    engine::GameObject* camera = World().CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    auto* bob = camera->AddComponent<engine::Animator>();
    auto* voice = player_->AddComponent<engine::AudioSource>();
    engine::GameObject* cue = World().CreateGameObject("DetectionSound");
    // Starts hidden, so finding it active later proves that the alert showed it.
    cue->SetActive(false);
    alert_->detectionSound = cue;

    PutPlayer({0.0f, 0.0f, -4.0f});
    // An assertion that ends the test, because the states below say nothing unless the alert was
    // raised.
    ASSERT_TRUE(StepUntil([&] { return Alerted(); }, 1.0f));
    EXPECT_EQ(bob->speed, 0.0f);
    EXPECT_EQ(voice->volume(), 0.0f);
    EXPECT_TRUE(cue->activeSelf());
    EXPECT_TRUE(alert_->foundPlayer);
}

TEST_F(LineOfSightTest, AShrunkSphereOnlyNoticesThePlayerRightAtItsCentre) {
    engine::GameObject* zone = World().CreateGameObject("Shrink");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2.0f, 2.0f, 2.0f};
    zone->AddComponent<game::DecreaseLineOfSight>();
    // The zone sits at the origin with the enemy. A few steps let physics report the overlap that
    // shrinks the sphere.
    Step(3);
    EXPECT_FLOAT_EQ(sphere_->radius, 0.3f);

    PutPlayer({0.0f, 0.0f, -2.0f});
    RunFor(2.0f);
    EXPECT_FALSE(Alerted());

    // The capsule (radius 0.3) now overlaps the 0.3 sphere.
    PutPlayer({0.0f, 0.0f, -0.5f});
    // Measured along the ground, the centres are 0.5 apart and the radii add up to 0.6, so they
    // touch. At the earlier distance of 2.0 a gap of 1.4 was left.
    EXPECT_TRUE(StepUntil([&] { return Alerted(); }, 1.0f));
}

// Each case goes through four stages: in range while the enemy is looking, out of range after it
// stops, in range again, and a second stop. Only the third may add a play, which separates the two
// conditions and the once-only rule.
TEST_F(LineOfSightTest, TheSoundCuesPlayOnceWhileTheEnemyIsNotLookingAndOnlyInRange) {
    struct Case {
        const char* cue;
        float inRange;
        float outOfRange;
    };
    // The pairs bracket each cue's own limit: DetectionSound reaches somewhere between 6.5 and 7.5
    // units, NeighborChase between 6 and 7.
    const std::vector<Case> cases = {{"DetectionSound", 6.5f, 7.5f}, {"NeighborChase", 6.0f, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        Restart();
        // The cue's ray aims at the player's pivot: put the capsule around it.
        player_->GetComponent<engine::CharacterController>()->center = {0.0f, 0.0f, 0.0f};
        // Sight is taken out of play, so spotting the player cannot start a chase while the cues
        // are being measured.
        controller_->myLineOfSight = nullptr;
        sightObject_->SetActive(false);

        engine::GameObject* holder = World().CreateGameObject("Cue", enemy_);
        // One unit up matches the player's height below, so the ray runs level and its length is
        // just the z distance in the table.
        holder->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->SetClip(Clip());
        if (std::string(c.cue) == "DetectionSound") {
            holder->AddComponent<game::DetectionSound>()->enemyDetection = source;
        } else {
            holder->AddComponent<game::NeighborChase>()->enemyChase = source;
        }

        PutPlayer({0.0f, 1.0f, -c.inRange});
        RunFor(1.0f);
        EXPECT_EQ(PlayCount(*source), 0) << "the enemy is still looking for the player";

        alert_->StopLookingForTarget();
        PutPlayer({0.0f, 1.0f, -c.outOfRange});
        RunFor(1.0f);
        EXPECT_EQ(PlayCount(*source), 0) << "out of range";

        PutPlayer({0.0f, 1.0f, -c.inRange});
        RunFor(0.3f);
        EXPECT_EQ(PlayCount(*source), 1);

        // Turning looking on and off again repeats the condition that triggered the cue, with the
        // player still in range. A cue without a memory of having played would sound again.
        alert_->StartLookingForTarget();
        alert_->StopLookingForTarget();
        RunFor(2.0f);
        EXPECT_EQ(PlayCount(*source), 1) << "a cue sounds once per scene";
    }
}

// foundPlayer doubles as the "not looking" flag: true after a stop, false while the enemy looks.
// The two switches are bound one at a time so that each arrival shows the effect of one.
TEST_F(LineOfSightTest, DetectionSwitchesFlipLookingOnEachArrivalOnceBoundAndStopWhenDisabled) {
    alert_->gameObject()->SetTag("alert");
    engine::GameObject* switches = World().CreateGameObject("Switches");
    auto* off = switches->AddComponent<game::DisableDetection>();
    Step();
    EXPECT_TRUE(alert_->foundPlayer) << "DisableDetection stops looking when it starts";

    engine::GameObject* other = World().CreateGameObject("Switches2");
    auto* on = other->AddComponent<game::EnableDetection>();
    Step();
    EXPECT_TRUE(alert_->foundPlayer) << "EnableDetection does nothing when it starts";
    // BindEvent finds the patrol itself and subscribes to its arrivals. The other switch is still
    // unbound, so the next arrival can only turn looking on.
    on->BindEvent();
    EXPECT_EQ(on->CineCam.Get(), patrol_);
    patrol_->OnWayPointReached.Invoke();
    EXPECT_FALSE(alert_->foundPlayer);

    on->SetEnabled(false);
    off->BindEvent();
    patrol_->OnWayPointReached.Invoke();
    EXPECT_TRUE(alert_->foundPlayer);

    off->SetEnabled(false);
    // Looking is turned on first, so a DisableDetection listener left behind would flip the flag
    // to true and be noticed.
    alert_->StartLookingForTarget();
    patrol_->OnWayPointReached.Invoke();
    EXPECT_FALSE(alert_->foundPlayer) << "both listeners were removed";
}

TEST(EnemyCam, ShowsOneRoomViewAndHidesOnlyTheNamedOne) {
    struct Case {
        const char* call;
        int id;
        std::vector<bool> shown;
    };
    // Views start active. Enabling shows the matching index and hides the others, so an index of 5
    // among three views hides them all. Disabling touches only its own index, so 5 changes
    // nothing.
    const std::vector<Case> cases = {
        {"enaable", 1, {false, true, false}},
        {"enaable", 5, {false, false, false}},
        {"disable", 1, {true, false, true}},
        {"disable", 5, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.id));
        engine::Engine engine;
        engine::GameObject* holder = engine.scene().CreateGameObject("EnemyCam");
        auto* cams = holder->AddComponent<game::EnemyCam>();
        std::vector<engine::GameObject*> views;
        for (int i = 0; i < 3; ++i) {
            views.push_back(engine.scene().CreateGameObject("View" + std::to_string(i)));
            cams->CamArray.emplace_back(views.back());
        }
        if (std::string(c.call) == "enaable") {
            cams->enaableEnemyCam(c.id);
        } else {
            cams->disableEnemyCam(c.id);
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(views[i]->activeSelf(), c.shown[i]) << "view " << i;
    }
}

}  // namespace
