/*
 * Builds small scenes by hand and checks a placer that shows two of four boxes after a delay,
 * volumes that switch a room's view while the enemy is inside, and a shift that moves a HUD
 * element while a view shows. Each test creates its objects, sets their tags and references and
 * then steps the fixture. The placer and the shift act over time, so their checks depend on how
 * long the scene has run; the volumes are driven by calling their trigger callbacks directly.
 */
#include "game/levels/RandomizeBoxes.h"
#include "game/levels/RoomTrigger.h"
#include "game/ui/hud/ShiftWhileShown.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyCam.h"
#include "game/interaction/ToolCollection.h"
#include "game/ui/hud/HintManager.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;

class LevelPiecesScene : public level_testing::LevelFixture {};

TEST_F(LevelPiecesScene, TheBoxPlacerShowsTwoDifferentRoomsAndPointsTheHintAtTheLast) {
    // One draw could give two different rooms by luck. Six fixed seeds give a placer that can
    // repeat a room more chances to fail, and a failure can be reproduced.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        Constant::CurrLevel = 6;
        GameObject* hint = World().CreateGameObject("Hint");
        hint->SetTag(Constant::TAG::HINT);
        auto* hints = hint->AddComponent<game::HintManager>();
        std::vector<GameObject*> boxes, models;
        // Created outside the scene so that Boxes is filled before Attach brings the placer in.
        GameObject* placerObject = World().CreateDetached("BoxPlacer");
        auto* placer = placerObject->AddComponent<game::RandomizeBoxes>();
        for (int room = 0; room < 4; ++room) {
            GameObject* box = World().CreateGameObject("Box" + std::to_string(room));
            box->SetActive(false);
            GameObject* model = World().CreateGameObject("Model", box);
            model->SetActive(false);
            box->AddComponent<game::ToolCollection>()->mObject = model;
            boxes.push_back(box);
            models.push_back(model);
            placer->Boxes.emplace_back(box);
        }
        // Drops the entries of earlier rounds, so the count of 2 below belongs to this seed alone.
        log_.Clear();
        World().Attach(*placerObject);
        RunFor(0.9f);
        // Nothing may be placed at 0.9 s and both boxes must be at 1.1 s, which pins the delay
        // between the two.
        EXPECT_EQ(placer->count, 0);
        RunFor(0.2f);
        EXPECT_EQ(placer->count, 2);
        std::set<int> shown;
        for (int room = 0; room < 4; ++room) {
            if (!boxes[room]->activeSelf()) continue;
            shown.insert(room);
            // activeSelf is the model's own flag, so showing its parent box is not enough: the
            // model has to be switched on as well.
            EXPECT_TRUE(models[room]->activeSelf());
        }
        // If the same room were drawn twice, count would still be 2 but only one box would be on,
        // giving a size of 1.
        EXPECT_EQ(shown.size(), 2u) << "seed " << seed;
        EXPECT_TRUE(shown.count(placer->num)) << "seed " << seed;
        EXPECT_EQ(hints->hintIndex, placer->num);
        EXPECT_EQ(log_.Count("FoodBoxPlaced"), 2);
        // Clears the round, so the next one does not meet a second object with the HINT tag. The
        // models are children of the boxes and need no call of their own.
        for (GameObject* object : boxes) World().Destroy(*object);
        World().Destroy(*placerObject);
        World().Destroy(*hint);
        Step();
    }
}

TEST_F(LevelPiecesScene, RoomVolumesSwitchTheViewOfTheRoomTheEnemyIsIn) {
    GameObject* cctv = World().CreateGameObject("CCTV");
    auto* views = cctv->AddComponent<game::EnemyCam>();
    std::vector<GameObject*> rooms;
    std::vector<game::RoomTrigger*> volumes;
    for (int id = 0; id < 3; ++id) {
        GameObject* view = World().CreateGameObject("View" + std::to_string(id), cctv);
        view->SetActive(false);
        views->CamArray.emplace_back(view);
        rooms.push_back(view);
        auto* volume = World().CreateGameObject("Volume")->AddComponent<game::RoomTrigger>();
        volume->enemyCamController = views;
        // Matches the view's index in CamArray, because both are set in the same pass.
        volume->id = id;
        volumes.push_back(volume);
    }
    GameObject* enemy = World().CreateGameObject("Neighbor");
    enemy->SetTag(Constant::TAG::ENEMY);
    auto* body = enemy->AddComponent<engine::BoxCollider>();
    GameObject* player = World().CreateGameObject("Player");
    player->SetTag(Constant::TAG::PLAYER);
    auto* playerBody = player->AddComponent<engine::BoxCollider>();
    Step();

    // The player goes first through the same volume: the view must stay off, which shows that the
    // tag decides and not just any collider.
    volumes[1]->OnTriggerEnter(*playerBody);
    EXPECT_FALSE(rooms[1]->activeSelf());
    volumes[1]->OnTriggerEnter(*body);
    EXPECT_TRUE(rooms[1]->activeSelf());
    volumes[2]->OnTriggerEnter(*body);  // into the next room before leaving the last
    // The late exit may switch off only its own view; one that cleared them all would blank room
    // 2, where the enemy now is.
    volumes[1]->OnTriggerExit(*body);
    EXPECT_FALSE(rooms[1]->activeSelf());
    EXPECT_TRUE(rooms[2]->activeSelf());
    volumes[2]->OnTriggerExit(*body);
    EXPECT_FALSE(rooms[2]->activeSelf());
}

TEST_F(LevelPiecesScene, TheHudMakesRoomWhileTheViewShowsEvenAfterTheBarShakes) {
    Eng().AddModule(std::make_unique<engine::UiSystem>());
    Eng().AddModule(std::make_unique<engine::TweenSystem>());
    GameObject* hud = World().CreateGameObject("HUD");
    GameObject* bar = World().CreateGameObject("Hintbar", hud);
    auto* rect = bar->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({20, -20});
    GameObject* view = World().CreateGameObject("CCTV");
    view->SetActive(false);
    auto* shift = view->AddComponent<game::ShiftWhileShown>();
    // The second path matches nothing on purpose: it has to be logged once and must not keep the
    // first target from moving.
    shift->targets = {"/HUD/Hintbar", "/HUD/Missing"};
    shift->offset = {0, -206};
    Step();

    // Shown while the bar shakes: the bar moves once the shake is over.
    engine::Tweens::ShakePosition(*bar, {0, 10, 0}, 0.5f);
    Step(5);
    view->SetActive(true);
    RunFor(0.6f);
    // The start value plus the offset: -20 - 206 = -226. The 0.6 s run outlasts the 0.5 s shake.
    EXPECT_NEAR(rect->anchoredPosition().y, -226.0f, 0.01f);
    // A later shake puts it back where it started; the shift holds.
    engine::Tweens::ShakePosition(*bar, {0, 10, 0}, 0.5f);
    RunFor(0.6f);
    // A lost shift would read -20 here, and one applied twice -432.
    EXPECT_NEAR(rect->anchoredPosition().y, -226.0f, 0.01f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 20.0f);
    view->SetActive(false);
    // No step runs in between, so the bar has to return as soon as the view is switched off.
    EXPECT_NEAR(rect->anchoredPosition().y, -20.0f, 0.01f);
    EXPECT_EQ(log_.Count("no UI element at '/HUD/Missing'"), 1);
}

}  // namespace
