/*
 * Takes the manager through hiding and leaving in a small scene built by hand. HidePlayer works as
 * a toggle: one press glides the camera rig to the spot stored by GetPosition, the next glides it
 * back, and a press during a glide leaves the hiding state alone. ChangeState sets the same flags,
 * sprite and alert state directly, while SetGameState only records a state. ActionCompleted tells
 * the tests when a glide is over, and the static AlertComponent::hidePlayer tells them whether the
 * player counts as hidden.
 */
#include "game/core/GameManagerScript.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/LevelFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;
using game::AlertComponent;
using game::Constant;
using game::GameManagerScript;
using game::PreferenceManager;

// Off the origin, so that the rig's world and local positions differ: it starts at (10, 2, 0) in
// the world but at (0, 2, 0) under the body. Mixing up the two spaces would then show in the
// checks.
const glm::vec3 kBodyAt{10.0f, 0.0f, 0.0f};
// About 5.1 m from the rig's start, far enough for the glide to take many frames and to be
// interrupted half way.
const glm::vec3 kSpot{14.0f, 1.0f, 3.0f};

// A player body (movement at speed 5, its controller) with a camera rig at local (0, 2, 0)
// holding a trigger box and the main camera, the joystick, the HUD with its sound source, the
// enemy with its alert child, and the manager wired to them.
class HideScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Scene& scene = World();
        body_ = scene.CreateGameObject("Player");
        body_->SetTag(Constant::TAG::PLAYER);
        body_->transform().SetPosition(kBodyAt);
        movement_ = body_->AddComponent<game::Controller3DExample>();
        movement_->movementSpeed = 5.0f;
        bodyController_ = body_->AddComponent<game::PlayerController>();
        rig_ = scene.CreateGameObject("CamRig", body_);
        rig_->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        rigBox_ = rig_->AddComponent<engine::BoxCollider>();
        rigBox_->isTrigger = true;
        scene.CreateGameObject("Main Camera", rig_)->SetTag("MainCamera");

        joystick_ = scene.CreateGameObject("Joystick");
        GameObject* hudObject = scene.CreateGameObject("HUD");
        hudObject->SetTag(Constant::TAG::HUD);
        hudSound_ = hudObject->AddComponent<engine::AudioSource>();
        // Starts disabled, so that finding it enabled later shows the effect of hiding.
        hudSound_->SetEnabled(false);
        hud_ = hudObject->AddComponent<game::HUD>();
        hud_->joyStick = joystick_;
        hideButton_ = scene.CreateGameObject("HideBtn")->AddComponent<engine::Image>();

        GameObject* enemy = scene.CreateGameObject("Neighbor");
        enemy->SetTag(Constant::TAG::ENEMY);
        alert_ = scene.CreateGameObject("Alert", enemy)->AddComponent<AlertComponent>();

        GameObject* managerObject = scene.CreateGameObject("GameManager");
        managerObject->SetTag(Constant::TAG::MANAGER);
        manager_ = managerObject->AddComponent<GameManagerScript>();
        manager_->player = body_;
        manager_->neighbor = enemy;
        manager_->HUD = hudObject;
        manager_->joyStick = joystick_;
        manager_->hideBtn = hideButton_;
        manager_->hide = engine::Sprite::Named("hide");
        manager_->unHide = engine::Sprite::Named("unhide");
        // The manager's references are all set before this first frame runs.
        Step();
    }

    // Steps until the glide under way ends; returns the rig's positions of the last two frames
    // before that (the end happens on the frame that starts within 0.3 of the target).
    std::pair<glm::vec3, glm::vec3> GlideToTheEnd() {
        glm::vec3 beforeLast{0.0f}, last = rig_->transform().position();
        // Positions are read before each step, so when the loop stops, last is where the rig stood
        // as the ending frame began and beforeLast where it stood one frame earlier. The cap of
        // 1200 frames turns a glide that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 1200 && !manager_->ActionCompleted; ++frame) {
            beforeLast = last;
            last = rig_->transform().position();
            Step();
        }
        EXPECT_TRUE(manager_->ActionCompleted) << "the glide did not end";
        return {beforeLast, last};
    }

    GameObject* body_ = nullptr;
    game::Controller3DExample* movement_ = nullptr;
    game::PlayerController* bodyController_ = nullptr;
    GameObject* rig_ = nullptr;
    engine::BoxCollider* rigBox_ = nullptr;
    GameObject* joystick_ = nullptr;
    engine::AudioSource* hudSound_ = nullptr;
    game::HUD* hud_ = nullptr;
    engine::Image* hideButton_ = nullptr;
    AlertComponent* alert_ = nullptr;
    GameManagerScript* manager_ = nullptr;
};

TEST_F(HideScene, HidingGlidesTheRigToTheSpotAndLeavingGlidesItBack) {
    const glm::vec3 rigStart = rig_->transform().position();
    // The spot has to be stored before the press, because HidePlayer takes no target of its own.
    manager_->GetPosition(kSpot.x, kSpot.y, kSpot.z);
    manager_->HidePlayer();
    EXPECT_TRUE(AlertComponent::hidePlayer);
    EXPECT_TRUE(manager_->clicked);
    EXPECT_FALSE(manager_->ActionCompleted);
    EXPECT_EQ(manager_->previousPosition, rigStart);
    EXPECT_EQ(movement_->movementSpeed, 0.0f);
    EXPECT_FALSE(rigBox_->enabled());
    EXPECT_FALSE(joystick_->activeSelf());
    EXPECT_EQ(hideButton_->sprite.name, "unhide");
    EXPECT_FALSE(alert_->isLookingForTarget());
    EXPECT_TRUE(hudSound_->enabled());
    EXPECT_TRUE(log_.Contains("Player Has been in hide state"));

    const auto [beforeLast, last] = GlideToTheEnd();
    // The two positions bracket the threshold: the frame that began more than 0.3 away went on
    // gliding, and the one that began within 0.3 put the rig exactly on the spot.
    EXPECT_GT(glm::distance(beforeLast, kSpot), 0.3f);
    EXPECT_LE(glm::distance(last, kSpot), 0.3f);
    EXPECT_LT(glm::distance(rig_->transform().position(), kSpot), 1e-5f);
    EXPECT_TRUE(manager_->clicked);

    // The rig has arrived, so this press starts the way back. The flag, sprite, alert and sound
    // change at once; the joystick, rig box and speed are checked only after the glide has ended.
    manager_->HidePlayer();
    EXPECT_FALSE(AlertComponent::hidePlayer);
    EXPECT_FALSE(manager_->ActionCompleted);
    EXPECT_EQ(hideButton_->sprite.name, "hide");
    EXPECT_TRUE(alert_->isLookingForTarget());
    EXPECT_FALSE(hudSound_->enabled());
    EXPECT_TRUE(log_.Contains("Alert Component Value is False"));

    Step(20);
    // A press during the glide only hides the joystick.
    joystick_->SetActive(true);
    manager_->HidePlayer();
    EXPECT_FALSE(joystick_->activeSelf());
    EXPECT_FALSE(AlertComponent::hidePlayer);
    EXPECT_FALSE(manager_->ActionCompleted);
    // In this cycle clicked stays set from the first press until the glide back is over.
    EXPECT_TRUE(manager_->clicked);

    GlideToTheEnd();
    // Compared exactly: a remainder left by the glide would add up over repeated hides.
    EXPECT_EQ(rig_->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(joystick_->activeSelf());
    EXPECT_TRUE(rigBox_->enabled());
    EXPECT_FALSE(manager_->clicked);
    // Leaving sets the speed to 2; it does not bring back the 5 from before the hide.
    EXPECT_EQ(movement_->movementSpeed, 2.0f);
}

TEST_F(HideScene, LeavingDuringTheUnhideTutorialWinsTheLevelTwoSecondsLater) {
    Constant::CurrLevel = 6;
    manager_->GetPosition(kSpot.x, kSpot.y, kSpot.z);
    manager_->HidePlayer();
    // The first hide of level 6 closes the hide tutorial.
    EXPECT_TRUE(log_.Contains("event Is:: Level6:HideTutorial:End"));
    // The first glide must finish, since a press during it would not toggle the hiding.
    GlideToTheEnd();

    // The tutorial is marked in two places, the stored preference and the controller's own value.
    // The controller's value is 0 right after the press; the stored one is checked once the win
    // has come.
    PreferenceManager::setHideTutorialPlayed(1);
    bodyController_->hideTutorialValue = 1;
    manager_->HidePlayer();
    EXPECT_TRUE(manager_->tutorialBasedHide);
    EXPECT_EQ(bodyController_->hideTutorialValue, 0);
    EXPECT_FALSE(AlertComponent::hidePlayer);
    EXPECT_TRUE(alert_->isLookingForTarget());
    EXPECT_TRUE(log_.Contains("event Is:: Level6:UnHideTutorial:End"));

    // The two waits bracket the delay: no win yet at 1.9 s, won by 2.1 s.
    RunFor(1.9f);
    EXPECT_FALSE(hud_->isLevelCompleted);
    RunFor(0.2f);
    EXPECT_TRUE(hud_->isLevelCompleted);
    EXPECT_EQ(PreferenceManager::getHideTutorialPlayed(), 0);

    // The rig must get home whether its glide ends before or after the win.
    GlideToTheEnd();
    EXPECT_EQ(rig_->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(HideScene, ChangeStateActsOnTheStateAndSetGameStateOnlyRecordsIt) {
    using State = GameManagerScript::GameState;
    // Called first so that the previous state read after HIDE is one this test has set.
    manager_->ChangeState(State::UNHIDE);
    manager_->ChangeState(State::HIDE);
    EXPECT_EQ(manager_->GetPreviousGameState(), State::UNHIDE);
    EXPECT_EQ(manager_->GetCurrentGameState(), State::HIDE);
    EXPECT_TRUE(AlertComponent::hidePlayer);
    EXPECT_TRUE(manager_->clicked);
    EXPECT_FALSE(joystick_->activeSelf());
    EXPECT_EQ(hideButton_->sprite.name, "unhide");
    EXPECT_FALSE(alert_->isLookingForTarget());
    EXPECT_TRUE(log_.Contains("ChangeState:: HIDE"));

    manager_->SetGameState(State::UNHIDE);
    EXPECT_EQ(manager_->GetPreviousGameState(), State::HIDE);
    EXPECT_EQ(manager_->GetCurrentGameState(), State::UNHIDE);
    // The recorded state now says UNHIDE while the player still counts as hidden.
    EXPECT_TRUE(AlertComponent::hidePlayer);

    // UNHIDE is already the recorded state, so ChangeState has to act even when asked for the
    // current one.
    manager_->ChangeState(State::UNHIDE);
    EXPECT_FALSE(AlertComponent::hidePlayer);
    // No frame is stepped in this test, so these are effects of the call itself and not of a
    // finished glide.
    EXPECT_FALSE(manager_->clicked);
    EXPECT_TRUE(joystick_->activeSelf());
    EXPECT_EQ(hideButton_->sprite.name, "hide");
    EXPECT_TRUE(alert_->isLookingForTarget());
}

TEST_F(HideScene, PlayerHoldsKeyZeroFromTheStartAndEachKeyOnce) {
    EXPECT_TRUE(manager_->hasKey(0));
    EXPECT_FALSE(manager_->hasKey(3));
    manager_->AddKeyToInventory(3);
    manager_->AddKeyToInventory(3);
    EXPECT_TRUE(manager_->hasKey(3));
    // Key 0 and key 3 make two; the repeated add of 3 leaves the list as it was.
    EXPECT_EQ(manager_->DoorKeys.size(), 2u);
}

}  // namespace
