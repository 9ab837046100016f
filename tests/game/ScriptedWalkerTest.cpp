/*
 * Tests two scripted scenes in which a character or vehicle travels to a destination and sets off
 * a chain of timed events there. Showing the hidden walker starts the scene, the script switches
 * its navigation agent on, and actionDone() reports the arrival. The checks after that count from
 * the arrival, because the length of the walk is not fixed. Both scenes take the player's controls
 * away and must give them back, so the fixture builds the HUD parts and the view that are checked
 * before and after.
 */
#include "game/enemy/ChildinBathroom.h"
#include "game/enemy/TractorWayPointMovement.h"
#include "tests/game/ReactionFixture.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;

// Adds to the base fixture the player's view, the HUD parts that the scenes hide, and a
// destination 16 m from where the walkers start.
class ScriptedWalkerTest : public enemy_testing::ReactionFixture {
protected:
    void SetUp() override {
        ReactionFixture::SetUp();
        MakeEnemy({});
        rig_ = World().CreateGameObject("PlayerCam", player_);
        rig_->SetTag(game::Constant::TAG::PLAYER_CAM);
        joystick_ = World().CreateGameObject("joyStickControl", hudObject_);
        // The HUD gets its references here, before a scene starts, so that the script can reach
        // these parts through it.
        hud_->joyStickControl = joystick_;
        hintBar_ = World().CreateGameObject("Hintbar", hudObject_);
        hud_->Hintbar = hintBar_;
        destination_ = World().CreateGameObject("Mirror");
        destination_->transform().SetPosition({0.0f, 0.0f, 8.0f});
    }
    // The walker's object, hidden, at (0, 0, -8) with its agent switched off.
    GameObject* MakeWalkerObject(const char* name) {
        GameObject* object = World().CreateGameObject(name);
        object->SetActive(false);
        object->transform().SetPosition({0.0f, 0.0f, -8.0f});
        walkerAgent_ = object->AddComponent<engine::NavMeshAgent>();
        // At this acceleration the walker reaches 3 m/s in 0.03 s. The 16 m walk then takes a
        // little over 5 s, well inside the 10 s that the tests allow for it.
        walkerAgent_->SetAcceleration(100.0f);
        walkerAgent_->SetSpeed(3.0f);
        // Off from the start, so that an enabled agent shows the script has begun the walk.
        walkerAgent_->SetEnabled(false);
        return object;
    }
    // Props start switched off, so that an active one later must have been shown by the script.
    GameObject* Hidden(const char* name, GameObject* parent = nullptr) {
        GameObject* object = World().CreateGameObject(name, parent);
        object->SetActive(false);
        return object;
    }

    GameObject* rig_ = nullptr;
    GameObject* joystick_ = nullptr;
    GameObject* hintBar_ = nullptr;
    GameObject* destination_ = nullptr;
    // Set by MakeWalkerObject and null until then; a second call would replace it.
    engine::NavMeshAgent* walkerAgent_ = nullptr;
};

// The cutscene takes over about 2 s after it is shown and the walk is under way by 5.5 s. After
// the arrival the first target appears within about 2 s, and the view, the HUD and the second
// target about 2 s later. The closing flash is timed from the start of the scene, not from the
// arrival.
TEST_F(ScriptedWalkerTest, ChildinBathroomPlaysItsSceneWalksToTheMirrorAndGivesTheViewBack) {
    GameObject* scene = MakeWalkerObject("BathCutscene");
    GameObject* cutCam = Hidden("BathCutCam", scene);
    GameObject* kid = World().CreateGameObject("PurpleKid", scene);
    auto* kidAnimator = kid->AddComponent<engine::Animator>();
    // The later checks read the State parameter, so the test stops here if the controller does not
    // load.
    ASSERT_TRUE(kidAnimator->SetController("EnemyStateTest"));
    auto* bath = scene->AddComponent<game::ChildinBathroom>();
    bath->navAgent = walkerAgent_;
    bath->destination = destination_;
    bath->navMeshDistance = 0.5f;
    bath->childAnimator = kidAnimator;
    engine::AudioSource* anger = AddSource("anger");
    bath->angerSound = anger;
    bath->particleEffect = Hidden("Sparks");
    bath->targetObject = Hidden("MirrorShock");
    bath->targetObject2 = Hidden("BathWin");
    bath->endCinematic = Hidden("BathFlash");
    scene->SetActive(true);
    // Taken at activation, as the base for the flash check at the end.
    const double shownAt = Now();
    auto state = [&] { return kidAnimator->GetInteger("State"); };

    RunFor(1.9f);
    EXPECT_TRUE(rig_->activeSelf());
    EXPECT_FALSE(walkerAgent_->enabled()) << "the walk waits for the scene";
    RunFor(0.2f);
    EXPECT_FALSE(objectiveButton_->activeSelf());
    EXPECT_FALSE(itemBar_->activeSelf());
    EXPECT_TRUE(cutCam->activeSelf());
    EXPECT_FALSE(rig_->activeSelf());
    EXPECT_FALSE(enemy_->activeSelf());
    EXPECT_EQ(state(), 15);
    EXPECT_EQ(PlayCount(*anger), 1);

    RunFor(3.4f);  // 5.5 s
    EXPECT_TRUE(bath->particleEffect.Get()->activeSelf());
    EXPECT_TRUE(walkerAgent_->enabled());
    EXPECT_EQ(state(), 2);
    EXPECT_LT(glm::distance(walkerAgent_->destination(), destination_->transform().position()), 0.3f);

    ASSERT_TRUE(StepUntil([&] { return bath->actionDone(); }, 10.0f));
    EXPECT_EQ(walkerAgent_->speed(), 0.0f);
    EXPECT_EQ(state(), 18);
    RunFor(2.05f);
    EXPECT_TRUE(bath->targetObject.Get()->activeSelf());
    EXPECT_FALSE(bath->targetObject2.Get()->activeSelf());
    RunFor(2.0f);
    EXPECT_TRUE(objectiveButton_->activeSelf());
    EXPECT_TRUE(itemBar_->activeSelf());
    EXPECT_FALSE(cutCam->activeSelf());
    EXPECT_FALSE(kid->activeSelf());
    EXPECT_TRUE(rig_->activeSelf());
    EXPECT_TRUE(bath->targetObject2.Get()->activeSelf());
    // The walk may use up to 10 s, which could bring the clock to about 19.5 s. Past 19.9 s the
    // wait below would be negative, so the test stops early with a clear message.
    ASSERT_LT(Now() - shownAt, 19.0) << "walk too slow for the check below";

    // Runs to 19.9 s after activation however long the walk took. If 14.5 s have passed, for
    // example, it runs another 5.4 s.
    RunFor(static_cast<float>(19.9 - (Now() - shownAt)));
    EXPECT_FALSE(bath->endCinematic.Get()->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(bath->endCinematic.Get()->activeSelf());
}

// The engine sounds within about 1 s and the son speaks about half a second later. From the
// arrival, the camera focus reaches the dad by 1.1 s, is on its way back at 5.1 s, the controls
// return by 6.1 s, and the focus rests at the reset point by 8.1 s.
TEST_F(ScriptedWalkerTest, TractorDrivesWithTheControlsHiddenSwingsTheCameraAndEndsOnce) {
    GameObject* tractor = MakeWalkerObject("Tractor");
    auto* drive = tractor->AddComponent<game::TractorWayPointMovement>();
    drive->navAgent = walkerAgent_;
    drive->destination = destination_;
    engine::AudioSource* son = AddSource("son");
    engine::AudioSource* engineSound = AddSource("engine");
    drive->SonDialogue = son;
    drive->tractorSound = engineSound;
    drive->myDad = Hidden("Dad");
    GameObject* focus = World().CreateGameObject("CamFocus");
    GameObject* dadFocus = World().CreateGameObject("DadFocus");
    // The dad's focus point, the reset point and the starting focus are all different places, so
    // each stage of the swing can be told from the others.
    dadFocus->transform().SetPosition({5.0f, 1.0f, 5.0f});
    GameObject* reset = World().CreateGameObject("Reset");
    reset->transform().SetPosition({-5.0f, 1.0f, 0.0f});
    drive->camFocusPoint = focus;
    drive->myDadFocusPoint = dadFocus;
    drive->cameraResetPoint = reset;
    drive->LevelParts = Hidden("LevelParts");
    // Left visible, unlike the other props, because the scene's end has to hide it.
    GameObject* cinematic = World().CreateGameObject("Cinematic");
    drive->Cinematic = cinematic;
    tractor->SetActive(true);
    Step();
    EXPECT_TRUE(walkerAgent_->enabled());
    for (GameObject* part : {joystick_, objectiveButton_, itemBar_, hintBar_}) EXPECT_FALSE(part->activeSelf());
    RunFor(1.05f);
    EXPECT_EQ(PlayCount(*engineSound), 1);
    EXPECT_EQ(PlayCount(*son), 0);
    RunFor(0.5f);
    EXPECT_EQ(PlayCount(*son), 1);

    ASSERT_TRUE(StepUntil([&] { return drive->actionDone(); }, 10.0f));
    EXPECT_TRUE(drive->myDad.Get()->activeSelf());
    RunFor(1.1f);
    EXPECT_LT(glm::distance(focus->transform().position(), dadFocus->transform().position()), 0.01f);
    RunFor(4.0f);  // 5.1 s: swinging back
    EXPECT_GT(glm::distance(focus->transform().position(), dadFocus->transform().position()), 0.01f);
    EXPECT_FALSE(drive->LevelParts.Get()->activeSelf());
    RunFor(1.0f);  // 6.1 s
    for (GameObject* part : {joystick_, objectiveButton_, itemBar_, hintBar_}) EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(drive->LevelParts.Get()->activeSelf());
    EXPECT_FALSE(cinematic->activeSelf());
    RunFor(2.0f);
    EXPECT_LT(glm::distance(focus->transform().position(), reset->transform().position()), 0.01f);

    // The action is done once: hiding the dad again stays hidden.
    drive->myDad.Get()->SetActive(false);
    // If the arrival were handled again, the dad would be shown again during this time.
    RunFor(2.0f);
    EXPECT_FALSE(drive->myDad.Get()->activeSelf());
}

}  // namespace
