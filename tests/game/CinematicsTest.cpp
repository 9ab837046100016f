/*
 * Runs the cut-scene components of several levels against a real HUD, physics and navigation, and
 * checks when their steps happen. The usual pattern is to build an object hidden, set its
 * component's fields, and then activate it, which starts the sequence; the trigger zones also wait
 * for the player to enter. Time is then advanced to just before and just after a due moment, so a
 * step that comes early or late is caught. Waits add up within a test, so changing one RunFor
 * shifts the checks that follow it.
 */
#include "game/enemy/WitchIndicatorManager.h"
#include "game/levels/cinematics/ChoclateAnim.h"
#include "game/levels/cinematics/Cinematic.h"
#include "game/levels/cinematics/DisableAfterTime.h"
#include "game/levels/cinematics/EnableRedControls.h"
#include "game/levels/cinematics/EndCutScene.h"
#include "game/levels/cinematics/StartCinematic.h"
#include "game/levels/cinematics/StartCinematicTime.h"
#include "tests/game/CinematicFixture.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>

#include <string>

namespace {

using engine::GameObject;

// The tests of the double load this level, and Failed() reads the status stored under the same
// number, so the two must stay in step.
constexpr int kLevel = 7;

// An animator asset with the integer the cut-scene writes.
const char* kStateAsset = R"({
  "parameters": [{ "name": "State", "type": "int", "default": 0 }],
  "defaultState": "Idle",
  "states": [{ "name": "Idle" }]
})";

class CinematicsTest : public cinematic_testing::CinematicFixture {
protected:
    // The base SetUp comes first because it provides the engine whose animator library is used
    // here. MakeDouble later finds the asset by the name "DoubleState".
    void SetUp() override {
        CinematicFixture::SetUp();
        ASSERT_TRUE(Eng().GetModule<engine::AnimatorSystem>()->library().Add("DoubleState", nlohmann::json::parse(kStateAsset)));
    }

    // Plain pointers to objects of the current world, so a Double is of use only until the next
    // LoadWorld. The field soul stays null when the double is built without the particle effect.
    struct Double {
        GameObject* object = nullptr;
        game::EndCutScene* cut = nullptr;
        engine::Animator* animator = nullptr;
        GameObject* model = nullptr;
        GameObject* ghost = nullptr;
        GameObject* camera = nullptr;
        GameObject* soul = nullptr;
        [[nodiscard]] int State() const { return animator->GetInteger("State"); }
    };
    // The possessed double of level 7, built hidden at AT: its model, the ghost that replaces it,
    // the death-scene camera, optionally the soul-leaving effect and a navigation agent.
    Double MakeDouble(const glm::vec3& at, bool particle, bool agent) {
        Double d;
        // Hidden until the test activates it, so that EndCutScene starts with its fields already
        // set.
        d.object = Hidden("PossessedChild");
        d.object->transform().SetPosition(at);
        d.model = World().CreateGameObject("Possessed", d.object);
        // Model and ghost are children and move with the double. The camera is a separate object,
        // so it keeps its place while the double runs.
        d.ghost = Hidden("Ghost", d.object);
        d.camera = Hidden("DeathCam");
        d.camera->transform().SetPosition(at + glm::vec3(3.0f, 2.0f, 4.0f));
        d.camera->AddComponent<engine::Camera>();
        d.animator = d.object->AddComponent<engine::Animator>();
        EXPECT_TRUE(d.animator->SetController("DoubleState"));
        // Reaches 1.6 m around a point 1 m above the ground. Strike puts a blade of radius 0.2
        // only 0.5 m from that point, well inside.
        auto* reach = d.object->AddComponent<engine::SphereCollider>();
        reach->isTrigger = true;
        reach->radius = 1.6f;
        reach->center = {0.0f, 1.0f, 0.0f};
        engine::NavMeshAgent* nav = nullptr;
        // Without an agent the double stays where it was put, which keeps the distance to the
        // player exact.
        if (agent) {
            nav = d.object->AddComponent<engine::NavMeshAgent>();
            // High, so that hardly any of the short run in the chase test is spent getting up to
            // speed.
            nav->SetAcceleration(100.0f);
        }
        d.cut = d.object->AddComponent<game::EndCutScene>();
        d.cut->animatorController = d.animator;
        d.cut->navAgent = nav;
        d.cut->cinematicChild = d.model;
        d.cut->ghostModeChild = d.ghost;
        d.cut->targetCamera = d.camera;
        if (particle) {
            d.soul = Hidden("SoulLeaving");
            d.cut->particleEffect = d.soul;
        }
        return d;
    }
    // The player's sword (tag "Weapon") swung into the double's reach.
    void Strike(const Double& d) {
        // Tag, place, collider and body are set while the sword is hidden, so its first contact is
        // already that of a complete weapon. The step at the end lets physics report the hit.
        GameObject* sword = Hidden("Sword");
        sword->SetTag("Weapon");
        sword->transform().SetPosition(d.object->transform().position() + glm::vec3(0.0f, 1.0f, 0.5f));
        auto* blade = sword->AddComponent<engine::SphereCollider>();
        blade->isTrigger = true;
        blade->radius = 0.2f;
        // The double has no Rigidbody here, so the sword brings the one in this pair.
        sword->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        sword->SetActive(true);
        Step();
    }
    [[nodiscard]] bool Failed() const { return game::PreferenceManager::GetLevelFailStatus(kLevel) == 1; }
    // The player's camera (the object of its CameraFollowExample), kept before the cut hides it.
    GameObject* view_ = nullptr;
    [[nodiscard]] GameObject* PlayerView() { return view_; }
};

TEST_F(CinematicsTest, TheDoubleCatchesAtTwoMetresAndNotBeyondAndTheCatchFailsThreeSecondsLater) {
    struct Case {
        float distance;
        bool caught;
    };
    // The limit itself counts as a catch: 2.0 m is caught, 2.01 m is not.
    for (const Case c : {Case{2.0f, true}, Case{2.01f, false}}) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        LoadWorld(kLevel, {0.0f, 0.0f, c.distance});
        // The status is kept outside the scene. The first case ends with it at 1, which would make
        // the second case look failed from the start.
        game::PreferenceManager::SetLevelFailStatus(kLevel, 0);
        Double d = MakeDouble({0.0f, 0.0f, 0.0f}, true, false);
        d.object->SetActive(true);  // the chase's first step runs at once

        EXPECT_EQ(d.State(), c.caught ? game::EndCutScene::kAttack : game::EndCutScene::kRun);
        EXPECT_EQ(d.cut->shouldFollowPlayer, !c.caught);
        EXPECT_FLOAT_EQ(d.animator->speed, c.caught ? 0.2f : 1.0f);
        EXPECT_EQ(Movement().movementSpeed == 0.0f, c.caught) << "a catch freezes the player";
        // 2.9 s and then 3.1 s after the catch bracket the 3 s delay. In the other case neither
        // side moves, so the double stays at 2.01 m and no fail may come.
        RunFor(2.9f);
        EXPECT_FALSE(Failed());
        RunFor(0.2f);
        EXPECT_EQ(Failed(), c.caught);
        EXPECT_EQ(Shown(Hud().hitOverlay), c.caught);
        EXPECT_FALSE(Won());
    }
}

TEST_F(CinematicsTest, TheDoubleRunsAfterThePlayerAndPointsTheGaugeAtItself) {
    LoadWorld(kLevel, {0.0f, 0.0f, 9.0f});
    Double d = MakeDouble({0.0f, 0.0f, 0.0f}, true, true);
    d.object->SetActive(true);
    // Checked without a step in between: activating the double is enough for it to set the gauge.
    // It also finds the player by itself, as MakeDouble leaves that field alone.
    EXPECT_EQ(World().FindObjectOfType<game::WitchIndicatorManager>()->Enemy.Get(), d.object);
    EXPECT_EQ(d.cut->player.Get(), &Player());
    RunFor(0.5f);
    EXPECT_EQ(d.State(), game::EndCutScene::kRun);
    EXPECT_GT(d.object->transform().position().z, 0.5f) << "it heads for the player";
    const bool caught = [&] {
        // Stops at the first step with a catch, so the state and distance below are those of that
        // moment. The limit of 300 steps keeps a double that never arrives from hanging the test.
        for (int i = 0; i < 300 && d.cut->shouldFollowPlayer; ++i) Step();
        return !d.cut->shouldFollowPlayer;
    }();
    ASSERT_TRUE(caught);
    EXPECT_EQ(d.State(), game::EndCutScene::kAttack);
    EXPECT_LE(glm::distance(d.object->transform().position(), Player().transform().position()), 2.0f);
}

// A sword hit in the 3 s after the catch: no fail; the death scene switches to its camera at 1 s,
// and with the soul effect the ghost replaces the model; the level is won 15 s after the hit.
TEST_F(CinematicsTest, AHitAfterTheCatchCancelsTheFailAndWinsFifteenSecondsLater) {
    for (const bool particle : {true, false}) {
        SCOPED_TRACE(particle ? "with the soul effect" : "without a particle effect");
        // 1.5 m is inside the catch distance, so the catch comes with the activation and the 3 s
        // countdown starts there.
        LoadWorld(kLevel, {0.0f, 0.0f, 1.5f});
        view_ = Look().gameObject();
        Double d = MakeDouble({0.0f, 0.0f, 0.0f}, particle, false);
        d.object->SetActive(true);
        ASSERT_EQ(d.State(), game::EndCutScene::kAttack);
        RunFor(1.0f);
        Strike(d);  // ~1 s after the catch
        EXPECT_TRUE(d.cut->isDie);
        EXPECT_EQ(d.State(), game::EndCutScene::kGetHitAndCutDown);
        // The catch had slowed the animator to 0.2; the hit puts it back to normal speed.
        EXPECT_FLOAT_EQ(d.animator->speed, 1.0f);
        EXPECT_FALSE(Shown(Hud().HUDITems));
        EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));

        // 0.95 s and then 1.05 s after the hit bracket the switch from the player's camera to the
        // death camera.
        RunFor(0.95f);
        EXPECT_TRUE(PlayerView()->activeSelf());
        RunFor(0.1f);  // hit + 1.05 s
        EXPECT_FALSE(PlayerView()->activeSelf());
        EXPECT_TRUE(d.camera->activeSelf());
        RunFor(1.0f);  // hit + 2.05 s; the catch's fail came due at 3 s
        // The hit came about 1 s after the catch, so this is about 3.05 s after it: a fail still
        // pending would have shown by now.
        EXPECT_FALSE(Failed());
        EXPECT_FALSE(Shown(Hud().hitOverlay));
        if (particle) EXPECT_TRUE(d.soul->activeSelf());
        RunFor(8.0f);  // hit + 10.05 s
        // With the soul effect the model is gone by now and the ghost follows within the next
        // second. Without it the model stays and no ghost appears.
        EXPECT_EQ(d.model->activeSelf(), !particle);
        RunFor(1.0f);  // hit + 11.05 s
        EXPECT_EQ(d.ghost->activeSelf(), particle);
        if (particle) {
            const glm::vec3 toCamera = d.camera->transform().position() - d.ghost->transform().position();
            // Height is dropped because the camera stands 2 m up and the ghost only has to turn
            // about the vertical. The offset (3, 2, 4) becomes the direction (0.6, 0, 0.8).
            const glm::vec3 flat = glm::normalize(glm::vec3(toCamera.x, 0.0f, toCamera.z));
            EXPECT_GT(glm::dot(d.ghost->transform().forward(), flat), 0.99f) << "the ghost faces the camera";
        }
        RunFor(3.8f);  // hit + 14.85 s
        EXPECT_FALSE(Won());
        RunFor(0.3f);
        EXPECT_TRUE(Won());
        EXPECT_FALSE(Failed());
    }
}

TEST_F(CinematicsTest, TheGateCinematicShowsItsCameraAndWinsOrLeavesTheHudHidden) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "shouldLevelComplete" : "without the win");
        // The zone spans z from -1 to 1, so the player at z = -6 starts outside and the entry
        // happens only when the test moves him.
        LoadWorld(1, {0.0f, 0.0f, -6.0f});
        GameObject* zone = Zone("GateCinematic", {0.0f, 1.5f, 0.0f}, {4.0f, 3.0f, 2.0f});
        GameObject* reveal = Hidden("HouseReveal");
        GameObject* cam = World().CreateGameObject("RevealCam", reveal);
        auto* start = zone->AddComponent<game::StartCinematic>();
        start->cinematic = reveal;
        start->cam = cam;
        start->shouldLevelComplete = complete;
        // The default is checked because the times below depend on it: the camera comes on by 0.95
        // s and the zone goes by 4.95 s, 4 s later.
        EXPECT_FLOAT_EQ(start->cinematicStartTime, 4.0f);
        zone->SetActive(true);
        Step();
        EXPECT_FALSE(cam->activeSelf()) << "the camera waits for the entry";

        Player().transform().SetPosition({0.0f, 0.0f, 0.0f});
        // Physics may need a few steps to report the entry. The loop ends as soon as the reveal
        // shows, and the times below count from that step.
        for (int i = 0; i < 10 && !reveal->activeSelf(); ++i) Step();
        ASSERT_TRUE(reveal->activeSelf());
        EXPECT_FALSE(Shown(Hud().HUDITems));
        EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));
        // Game time: with time stopped nothing moves on.
        Eng().time().SetTimeScale(0.0f);
        // These 3 s would take the cinematic far past the camera's moment if they counted. The
        // camera must still be off afterwards, and also after 0.85 s of game time.
        RunFor(3.0f);
        Eng().time().SetTimeScale(1.0f);
        EXPECT_FALSE(cam->activeSelf());
        RunFor(0.85f);
        EXPECT_FALSE(cam->activeSelf());
        RunFor(0.1f);  // 0.95 s
        EXPECT_TRUE(cam->activeSelf());
        RunFor(3.9f);  // 4.85 s
        EXPECT_TRUE(zone->activeSelf());
        EXPECT_FALSE(Won());
        RunFor(0.1f);  // 4.95 s
        EXPECT_FALSE(zone->activeSelf());
        EXPECT_FALSE(reveal->activeSelf());
        EXPECT_EQ(Won(), complete);
        if (!complete) {
            // Without the win the HUD stays hidden after the cinematic has ended; StartCinematic
            // does not bring it back by itself.
            EXPECT_FALSE(Shown(Hud().HUDITems));
            EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));
        }
    }
}

TEST_F(CinematicsTest, TheDonkeySoundPlaysOnceForAllStartCinematics) {
    LoadWorld(1, {0.0f, 0.0f, -10.0f});
    GameObject* donkey = World().CreateGameObject("Donkey");
    donkey->AddComponent<engine::MeshRenderer>();
    engine::AudioSource* bray = Source("Bray");
    for (const float x : {-3.0f, 3.0f}) {
        // The zones are 2 m wide around x = -3 and x = 3, so they do not overlap and the player
        // enters them one after the other.
        GameObject* zone = Zone("Cinematic" + std::to_string(static_cast<int>(x)), {x, 1.5f, 0.0f});
        auto* start = zone->AddComponent<game::StartCinematic>();
        start->donkeyMesh = donkey;
        start->donkeySound = bray;
        start->zonkeyMaterial = engine::Color{0.2f, 0.6f, 0.2f, 1.0f};
        // Keeps the first cinematic from completing the level before the second has been entered.
        start->shouldLevelComplete = false;
        zone->SetActive(true);
    }
    Step();
    for (const float x : {-3.0f, 3.0f}) {
        Player().transform().SetPosition({x, 0.0f, 0.0f});
        // Long enough to pass the default start time of 4 s in the first zone before the player
        // moves on to the second.
        RunFor(4.2f);
    }
    // Both zones were given the same source, so a count of 1 shows that the second did not play it
    // again.
    EXPECT_EQ(PlayCount(*bray), 1);
    EXPECT_FLOAT_EQ(donkey->GetComponent<engine::MeshRenderer>()->color.g, 0.6f);
}

TEST_F(CinematicsTest, ASimpleCinematicHidesTheControlsAndGivesThemBackOnlyWhenAskedTo) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "shouldEnableUI" : "UI left hidden");
        LoadWorld(12);
        // Hidden beforehand, so that finding it shown at the end proves that the cinematic
        // switched it on, and finding it hidden proves that it was left alone.
        Hud().pauseBtn.Get()->SetActive(false);
        GameObject* holder = Hidden("PoolCut");
        GameObject* cam = Hidden("PoolCam", holder);
        auto* cinematic = holder->AddComponent<game::Cinematic>();
        cinematic->cam = cam;
        cinematic->camEnabletime = 0.2f;
        cinematic->shouldEnableUI = restore;
        ASSERT_TRUE(TopHudShown());
        holder->SetActive(true);
        Step();
        EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));
        EXPECT_FALSE(Shown(Hud().HUDITems));
        EXPECT_FALSE(Shown(Hud().HintMod));
        EXPECT_FALSE(Shown(Hud().joyStick));
        EXPECT_FALSE(cam->activeSelf());
        RunFor(0.2f);
        EXPECT_TRUE(cam->activeSelf());
        // Switching the holder off is what ends this cinematic. The HUD is checked straight after,
        // without a step, so it must be restored within this call.
        holder->SetActive(false);
        EXPECT_EQ(TopHudShown(), restore);
        EXPECT_EQ(Shown(Hud().joyStick), restore);
        EXPECT_EQ(Shown(Hud().pauseBtn), restore);
    }
}

TEST_F(CinematicsTest, TheStartCinematicKeepsTheEnemyOutAndGivesTheHudBackAtItsTime) {
    LoadWorld(11);
    GameObject* enemy = World().CreateGameObject("Neighbor");
    // The enemy must exist with its tag before the intro is activated, since it is expected to be
    // gone directly after that.
    enemy->SetTag(game::Constant::TAG::ENEMY);
    // The hint module and pause button start hidden so that their return at 8 s can be seen.
    Hud().HintMod.Get()->SetActive(false);
    Hud().pauseBtn.Get()->SetActive(false);
    GameObject* intro = Hidden("L11Intro");
    GameObject* view = Hidden("DishIntroCam", intro);
    auto* opening = intro->AddComponent<game::StartCinematicTime>();
    opening->mom = view;
    opening->time = 8.0f;
    intro->SetActive(true);  // created
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_FALSE(Shown(Hud().HUDITems));
    EXPECT_FALSE(Shown(Hud().ShowObjectivebtn));
    // 0.45 s and then 0.55 s bracket the moment the view comes on.
    RunFor(0.45f);
    EXPECT_FALSE(view->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(view->activeSelf());
    RunFor(7.3f);  // 7.85 s
    EXPECT_FALSE(Shown(Hud().HintMod));
    EXPECT_NE(World().Find("L11Intro"), nullptr);
    RunFor(0.2f);  // 8.05 s: the level goes on (without a spawner here, only a warning)
    EXPECT_TRUE(Shown(Hud().HintMod));
    EXPECT_TRUE(Shown(Hud().pauseBtn));
    EXPECT_EQ(World().Find("L11Intro"), nullptr) << "the cinematic and its view are destroyed";
}

TEST_F(CinematicsTest, ShortCutInsRunTheirStepsOnTime) {
    LoadWorld(9);
    // The TV cut-in: the player's view and the HUD go for disableTime seconds.
    GameObject* playerView = Look().gameObject();
    GameObject* tvCut = Hidden("TVCut");
    tvCut->AddComponent<game::DisableAfterTime>()->disableTime = 2.0f;
    tvCut->SetActive(true);
    EXPECT_FALSE(playerView->activeSelf());
    EXPECT_FALSE(Shown(Hud().HUDITems));
    // 1.95 s and then 2.05 s bracket the disableTime of 2 s. The player's view and the HUD come
    // back as the cut-in itself goes.
    RunFor(1.95f);
    EXPECT_TRUE(tvCut->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(playerView->activeSelf());
    EXPECT_TRUE(Shown(Hud().HUDITems));
    EXPECT_TRUE(Shown(Hud().ShowObjectivebtn));
    EXPECT_FALSE(tvCut->activeSelf());

    // The chocolate: three bites at 2, 4 and 6 s, crumbs after the first two for 2 s each.
    GameObject* choco = Hidden("ChocoCam");
    auto* anim = choco->AddComponent<game::ChoclateAnim>();
    // ChoclateAnim gets no sound through a field here; the source sits on the same object instead.
    engine::AudioSource* crunch = Source("Crunch", choco);
    GameObject* parts[6];
    const char* names[6] = {"Bar1", "Base1", "Bar2", "Base2", "Bar3", "Crumbs"};
    // The order matters for the checks: parts 0 and 1 go with the first bite, part 2 with the
    // second, part 4 with the third, and part 5 is the crumbs.
    for (int i = 0; i < 6; ++i) parts[i] = World().CreateGameObject(names[i]);
    parts[5]->SetActive(false);
    anim->ChoclateBar1 = parts[0];
    anim->ChoclateBase1 = parts[1];
    anim->ChoclateBar2 = parts[2];
    anim->ChoclateBase2 = parts[3];
    anim->ChoclateBar3 = parts[4];
    anim->particles = parts[5];
    anim->cam = Hidden("ShelfCam");
    choco->SetActive(true);
    Step();
    EXPECT_TRUE(anim->cam.Get()->activeSelf());
    RunFor(2.0f);
    EXPECT_FALSE(parts[0]->activeSelf());
    EXPECT_FALSE(parts[1]->activeSelf());
    EXPECT_TRUE(parts[2]->activeSelf());
    EXPECT_TRUE(parts[5]->activeSelf());
    // The first crumbs end at 2 + 2 = 4 s, just when the second bite brings new ones. Crumbs seen
    // at 4.05 s mean that the end of the first did not hide the second.
    RunFor(2.05f);  // 4.05 s: crumbs of the first bite gone, the second's shown
    EXPECT_FALSE(parts[2]->activeSelf());
    EXPECT_TRUE(parts[5]->activeSelf());
    RunFor(2.0f);  // 6.05 s
    EXPECT_FALSE(parts[4]->activeSelf());
    EXPECT_FALSE(parts[5]->activeSelf()) << "the last bite leaves no crumbs";
    EXPECT_EQ(PlayCount(*crunch), 3);

    // The red lights go out one by one from 1 s, 0.2 s apart; then the mill and the next scene.
    GameObject* machine = Hidden("MachineRoom");
    auto* controls = machine->AddComponent<game::EnableRedControls>();
    for (int i = 0; i < 3; ++i) controls->redLights.emplace_back(World().CreateGameObject("Red" + std::to_string(i)));
    controls->switchSound = Source("Click");
    controls->millSound = Source("Mill");
    controls->secondCinematic = Hidden("Second");
    machine->SetActive(true);
    // With three lights the moments are 1.0, 1.2 and 1.4 s: at 1.05 s only the first is out, and
    // at 1.45 s the last one is too.
    RunFor(1.05f);
    EXPECT_FALSE(controls->redLights[0].Get()->activeSelf());
    EXPECT_TRUE(controls->redLights[1].Get()->activeSelf());
    RunFor(0.4f);  // 1.45 s
    EXPECT_FALSE(controls->redLights[2].Get()->activeSelf());
    // One click for each of the three lights, while the mill starts only once, after the last.
    EXPECT_EQ(PlayCount(*controls->switchSound.Get()), 3);
    EXPECT_EQ(PlayCount(*controls->millSound.Get()), 1);
    EXPECT_TRUE(controls->secondCinematic.Get()->activeSelf());
}

}  // namespace
