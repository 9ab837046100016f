/*
 * Plays short scenes with props that are thrown, collected, dropped or switched, and checks where
 * they end up and when. The shared fixture adds physics and tweening to the level set-up, and a
 * derived one adds the models, hint manager and stage that the food box checks work on. A test
 * builds its objects by hand, usually keeps the one under test inactive until its fields are set,
 * and runs a Step. It then activates that object or calls its handler directly and advances
 * simulated time with RunFor. Pairs of checks just before and just after a moment pin down the
 * delays.
 */
#include "game/interaction/CheckFoodBoxes.h"
#include "game/interaction/DropScript.h"
#include "game/interaction/LightInteraction.h"
#include "game/interaction/PlaceFoodBox.h"
#include "game/interaction/Stone.h"
#include "game/interaction/ThrowFoodBox.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"
#include "tests/game/LevelFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenSystem.h"

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;

class ThrowablesScene : public level_testing::LevelFixture {
protected:
    // The base set-up comes first, because Eng() is used right after it. Both modules are in place
    // before a test creates its first object, so bodies and tweens have a system to run them from
    // the first Step.
    void SetUp() override {
        LevelFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
    }
    // A 0.4 m box with a body, kept outside the scene to be copied.
    GameObject* BoxTemplate(const char* name) {
        GameObject* box = World().CreateDetached(name);
        box->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.4f);
        auto* body = box->AddComponent<engine::Rigidbody>();
        // Without gravity a copy keeps the velocity of its throw, so the distance it covers can be
        // worked out from the launch alone.
        body->useGravity = false;
        World().MarkTemplate(*box);
        return box;
    }
};

TEST_F(ThrowablesScene, EnablingTheTossThrowsABoxForwardFromTheCameraRig) {
    GameObject* rig = World().CreateGameObject("PlayerCam");
    rig->SetTag(Constant::TAG::PLAYER_CAM);
    rig->transform().SetPosition({1, 2, 3});
    rig->transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto* placer = rig->AddComponent<game::PlaceFoodBox>();
    placer->FoodBox = BoxTemplate("FoodBoxToss");
    GameObject* tease = World().CreateGameObject("Tease");
    // The object is inactive before the component is added, so the Step below throws nothing. The
    // throw belongs to the later SetActive(true), after the rig and its template are complete.
    tease->SetActive(false);
    tease->AddComponent<game::ThrowFoodBox>();
    Step();

    tease->SetActive(true);
    // The copy is looked up with no step in between, so it must exist as soon as the activation
    // returns, still at the rig's position. The assertion stops the test here if there is no box,
    // since boxes[0] is read next.
    auto boxes = World().FindAllByName("FoodBoxToss(Clone)", false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LT(glm::distance(boxes[0]->transform().position(), glm::vec3(1, 2, 3)), 1e-4f);
    // At 20 m/s, 0.5 s gives 10 m along x, so the box ends near x = 11. The tolerance of 1 m
    // leaves room for the time lost to whole physics steps.
    RunFor(0.5f);
    const glm::vec3 travelled = boxes[0]->transform().position() - glm::vec3(1, 2, 3);
    // 1000 for one 0.02 s step on a 1 kg body: 20 m/s along the rig's forward.
    EXPECT_NEAR(travelled.x, 10.0f, 1.0f);
    EXPECT_NEAR(travelled.z, 0.0f, 0.05f);
}

// Four box models in room order, the hint manager and the hide stage; each check object is the
// box's "BoxCheck_k".
class FoodBoxChain : public ThrowablesScene {
protected:
    void SetUp() override {
        ThrowablesScene::SetUp();
        GameObject* hint = World().CreateGameObject("Hint");
        hint->SetTag(Constant::TAG::HINT);
        hints_ = hint->AddComponent<game::HintManager>();
        stage_ = World().CreateGameObject("HideStage");
        stage_->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            GameObject* model = World().CreateGameObject("BoxModel" + std::to_string(i));
            model->SetActive(false);
            models_.push_back(model);
        }
        // The level number becomes the "Level6" prefix of the logged events that the tests count.
        Constant::CurrLevel = 6;
        Step();
    }
    // Builds the check inactive and fills in its fields before handing it back, so the caller
    // decides when its timer starts by activating it.
    game::CheckFoodBoxes* Check(int index) {
        GameObject* check = World().CreateGameObject("BoxCheck_" + std::to_string(index));
        check->SetActive(false);
        auto* boxes = check->AddComponent<game::CheckFoodBoxes>();
        boxes->index = index;
        // Positions in this list match the room index, and the check's own model is in it too.
        // That is why the tests hide the model of a taken box before they show its check.
        for (GameObject* model : models_) boxes->OtherBoxes.emplace_back(model);
        boxes->Pos = stage_;
        return boxes;
    }

    game::HintManager* hints_ = nullptr;
    GameObject* stage_ = nullptr;
    std::vector<GameObject*> models_;
};

TEST_F(FoodBoxChain, TheFirstBoxPointsTheHintAtTheOtherAndTheLastOpensTheHideStage) {
    // The placer showed the TV-room and closet boxes.
    models_[1]->SetActive(true);
    models_[3]->SetActive(true);
    // Starts at the box about to be taken, so the later value of 1 can only come from the check
    // moving the hint.
    hints_->hintIndex = 3;

    // The closet box is taken first: its model goes, its check shows.
    models_[3]->SetActive(false);
    game::CheckFoodBoxes* closet = Check(3);
    closet->gameObject()->SetActive(true);
    // Together with the 0.2 s below this brackets the delay: nothing is logged 1.4 s after the
    // check is shown, and the event is there at 1.6 s.
    RunFor(1.4f);
    EXPECT_EQ(log_.Count("event Is:: Level6:Closet:FoodBoxCollected"), 0);
    RunFor(0.2f);
    EXPECT_EQ(log_.Count("event Is:: Level6:Closet:FoodBoxCollected"), 1);
    // Model 1 is the one still active, so the hint moves to index 1. As a box remains, the check
    // is not the last one and the stage stays closed.
    EXPECT_EQ(hints_->hintIndex, 1);
    EXPECT_FALSE(closet->islast);
    EXPECT_FALSE(stage_->activeSelf());
    EXPECT_FALSE(closet->gameObject()->activeSelf());

    // Now no model is active. The second check therefore finds nothing left, marks itself as last
    // and opens the stage.
    models_[1]->SetActive(false);
    game::CheckFoodBoxes* tv = Check(1);
    tv->gameObject()->SetActive(true);
    RunFor(1.6f);
    EXPECT_EQ(log_.Count("event Is:: Level6:TVRoom:FoodBoxCollected"), 1);
    EXPECT_TRUE(tv->islast);
    EXPECT_TRUE(stage_->activeSelf());
    // With no box left to point at, the hint index keeps the value the first check gave it.
    EXPECT_EQ(hints_->hintIndex, 1);
}

// Index 7 lies outside the four rooms, so there is no room name to log. The search through the
// other boxes does not depend on that index: model 2 is active, so the hint goes to 2 and the
// stage stays hidden.
TEST_F(FoodBoxChain, AnUnknownRoomLogsNothingButStillChecksTheOtherBoxes) {
    models_[2]->SetActive(true);
    game::CheckFoodBoxes* odd = Check(7);
    odd->gameObject()->SetActive(true);
    RunFor(1.6f);
    EXPECT_EQ(log_.Count("FoodBoxCollected"), 0);
    EXPECT_EQ(hints_->hintIndex, 2);
    EXPECT_FALSE(stage_->activeSelf());
}

// The drop is turned by 180 degrees about z, so moving down its own axis raises it in world space.
// It covers 2 units a second: from 2.5 it is at 4.5 after 1 s and reaches 6.5 after 2 s.
TEST_F(ThrowablesScene, TheDropFallsFourUnitsDownItsOwnAxisThenStops) {
    GameObject* shower = World().CreateGameObject("DyeInShower");
    GameObject* drop = World().CreateGameObject("DyeDrop", shower);
    drop->SetActive(false);
    drop->transform().SetPosition({0, 2.5f, 0});
    drop->transform().SetEulerAngles({0, 0, 180});  // upside down: its own y points at the floor
    auto* script = shower->AddComponent<game::DropScript>();
    script->drop = drop;
    Step();

    script->DropFalling();
    EXPECT_TRUE(drop->activeSelf());
    RunFor(1.0f);
    EXPECT_NEAR(drop->transform().position().y, 4.5f, 0.05f);
    // Brings the total to 2.5 s, half a second past the end of the fall, so a drop that failed to
    // stop would be well above 6.5.
    RunFor(1.5f);
    EXPECT_FALSE(script->dropCont);
    EXPECT_NEAR(drop->transform().position().y, 6.5f, 0.05f);
}

// Level 8's bottle (the shipped DyeBottle asset): shown by the dye spot, it tips over and its
// clip's event lets the drop fall 0.3 s after the show.
TEST_F(ThrowablesScene, TheDyeBottlesPourLetsTheDropFallThroughItsAnimationEvent) {
    Eng().AddModule(std::make_unique<engine::AnimatorSystem>("content"));
    GameObject* bottle = World().CreateGameObject("DyeInShower");
    bottle->SetActive(false);
    GameObject* drop = World().CreateGameObject("DyeDrop");
    drop->SetActive(false);
    auto* animator = bottle->AddComponent<engine::Animator>();
    // The rest of the test depends on the clip's event, so it stops here if the controller can't
    // be loaded.
    ASSERT_TRUE(animator->SetController("DyeBottle"));
    bottle->AddComponent<game::DropScript>()->drop = drop;
    Step();

    bottle->SetActive(true);
    // 0.25 s is just short of the event at 0.3 s, and the next 0.1 s passes it.
    RunFor(0.25f);
    EXPECT_FALSE(drop->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(drop->activeSelf());
    EXPECT_EQ(log_.Count("(DropScript): the drop falls"), 1);
    // This drop is not rotated, so its own down is also the world's down and y must shrink. The
    // height is taken after the fall has begun, so only the change over the next 0.5 s is
    // compared.
    const float y = drop->transform().position().y;
    RunFor(0.5f);
    EXPECT_LT(drop->transform().position().y, y - 0.5f);
}

TEST_F(ThrowablesScene, TheLightSwitchShowsItsButtonNearbyAndTogglesLightsAndLever) {
    GameObject* lights = World().CreateGameObject("BasementLights");
    lights->SetActive(false);
    GameObject* lever = World().CreateGameObject("Lever");
    GameObject* button = World().CreateGameObject("LightButton");
    button->SetActive(false);
    GameObject* zone = World().CreateGameObject("BasementSwitch");
    auto* light = zone->AddComponent<game::LightInteraction>();
    light->lights = lights;
    light->panel = lever;
    light->interactionBtn = button;
    GameObject* rig = World().CreateGameObject("PlayerCam");
    rig->SetTag(Constant::TAG::PLAYER_CAM);
    auto* rigBox = rig->AddComponent<engine::BoxCollider>();
    GameObject* enemy = World().CreateGameObject("Neighbor");
    enemy->SetTag(Constant::TAG::ENEMY);
    auto* enemyBox = enemy->AddComponent<engine::BoxCollider>();
    Step();

    // The handlers are called with the colliders directly, so nothing has to overlap in the scene.
    // The enemy's tag must leave the button hidden, and the camera rig's tag must show it.
    light->OnTriggerEnter(*enemyBox);
    EXPECT_FALSE(button->activeSelf());
    light->OnTriggerEnter(*rigBox);
    EXPECT_TRUE(button->activeSelf());
    light->OnTriggerExit(*rigBox);
    EXPECT_FALSE(button->activeSelf());

    struct Case {
        bool on;
        float leverX;
    };
    // Two full rounds show that switching off returns both the lights and the lever to a state
    // from which switching on works again.
    for (const Case c : {Case{true, -38.0f}, Case{false, 30.0f}, Case{true, -38.0f}, Case{false, 30.0f}}) {
        light->lightOnOff();
        EXPECT_EQ(light->isOn, c.on);
        // The lights change within the call itself, while the lever needs time to swing, hence the
        // 1.1 s before its angle is read.
        EXPECT_EQ(lights->activeSelf(), c.on);
        RunFor(1.1f);
        // DeltaAngle compares angles across the full turn, so a lever at -38 degrees also passes
        // when it is read back as 322.
        EXPECT_NEAR(engine::math::DeltaAngle(lever->transform().localEulerAngles().x, c.leverX), 0.0f, 0.01f);
    }
    light->OnTriggerEnter(*rigBox);
    // The player is still in the zone here, so it is the collection and not an exit that hides the
    // button.
    light->onCollection();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(ThrowablesScene, AStoneDropsTheFruitItHitsAndGoesAfterThreeSeconds) {
    GameObject* stone = World().CreateGameObject("Stone");
    stone->AddComponent<game::Stone>();
    GameObject* fruit = World().CreateGameObject("Apple");
    fruit->SetTag(Constant::TAG::Fruit);
    auto* fruitBox = fruit->AddComponent<engine::BoxCollider>();
    auto* fruitBody = fruit->AddComponent<engine::Rigidbody>();
    fruitBody->SetUseGravity(false);
    // Kinematic and without gravity, the fruit hangs in place until a stone releases it.
    fruitBody->SetKinematic(true);
    GameObject* wall = World().CreateGameObject("Wall");
    auto* wallBox = wall->AddComponent<engine::BoxCollider>();
    Step();

    // The wall has no fruit tag, so this hit must change nothing. Doing it first also shows that
    // an earlier hit does not use the stone up.
    stone->GetComponent<game::Stone>()->OnCollisionEnter(*wallBox);
    EXPECT_FALSE(fruitBody->useGravity);
    stone->GetComponent<game::Stone>()->OnCollisionEnter(*fruitBox);
    EXPECT_TRUE(fruitBody->useGravity);
    // The stone is still there at 2.9 s and gone at 3.1 s. Neither of the two hits removes it
    // early.
    RunFor(2.9f);
    EXPECT_EQ(World().FindAllByName("Stone").size(), 1u);
    RunFor(0.2f);
    EXPECT_TRUE(World().FindAllByName("Stone").empty());
}

}  // namespace
