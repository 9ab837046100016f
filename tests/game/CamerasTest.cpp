/*
 * Drives the secondary camera view and the camera-switching zones through a small level, advancing
 * simulated time and reading the results from public fields. CameraScene builds the HUD, the enemy
 * and the secondary view, and its tests cover the resize animation and the level countdown.
 * TurnOnCameraScene adds a player and two room views on top, for zones that react to being
 * enabled, disabled or entered by the enemy. Objects whose activation matters are created
 * inactive, so that a test can set their fields before switching them on.
 */
#include "game/player/SecondaryCam.h"
#include "game/player/TurnOnCamera.h"

#include "game/core/Constant.h"
#include "game/enemy/NeighbourController.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

namespace {

using engine::GameObject;

// The HUD (tagged "HUD", its controls group hidden so a restore shows), the enemy with its
// controller and collider, and the secondary view with its resize button and timer.
class CameraScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameObject* hudObject = World().CreateGameObject("HUD");
        hudObject->SetTag(game::Constant::TAG::HUD);
        hud_ = hudObject->AddComponent<game::HUD>();
        controls_ = World().CreateGameObject("joyStickControl", hudObject);
        hud_->joyStickControl = controls_;

        enemy_ = World().CreateGameObject("Neighbor");
        enemy_->SetTag(game::Constant::TAG::ENEMY);
        enemyBody_ = enemy_->AddComponent<engine::BoxCollider>();
        neighbour_ = enemy_->AddComponent<game::NeighbourController>();

        view_ = World().CreateGameObject("CCTV");
        view_->SetTag("SecondaryCamera");
        // Stays off until a test activates it, which lets the countdown tests set the level time
        // first.
        view_->SetActive(false);
        camera_ = view_->AddComponent<engine::Camera>();
        // In the order x, y, width, height. The small view touches the top edge of the screen,
        // since 0.7 + 0.3 = 1.
        camera_->rect = {0.0f, 0.7f, 0.3f, 0.3f};
        button_ = World().CreateGameObject("ResizeButton")->AddComponent<engine::Image>();
        timer_ = World().CreateGameObject("Timer")->AddComponent<engine::Text>();
        secondary_ = view_->AddComponent<game::SecondaryCam>();
        secondary_->Cam = camera_;
        secondary_->expand = button_;
        secondary_->timer = timer_;
        secondary_->neighborController = neighbour_;
        secondary_->max = engine::Sprite::Named("icon-max");
        secondary_->min = engine::Sprite::Named("icon-min");
        Step();
    }

    game::HUD* hud_ = nullptr;
    GameObject* controls_ = nullptr;
    GameObject* enemy_ = nullptr;
    engine::BoxCollider* enemyBody_ = nullptr;
    game::NeighbourController* neighbour_ = nullptr;
    GameObject* view_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Image* button_ = nullptr;
    engine::Text* timer_ = nullptr;
    game::SecondaryCam* secondary_ = nullptr;
};

// Both resting states sit at the left edge with equal width and height, so only y and one size
// vary. In each of them y + size is 1, which keeps the view against the top.
void ExpectRect(const glm::vec4& rect, float y, float size) {
    EXPECT_FLOAT_EQ(rect.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.y, y);
    EXPECT_FLOAT_EQ(rect.z, size);
    EXPECT_FLOAT_EQ(rect.w, size);
}

TEST_F(CameraScene, ResizeEnlargesToTheTopLeftQuarterWithinTwoSecondsAndBack) {
    view_->SetActive(true);
    // The flag and the icon change within the call; the rectangle follows over the next frames.
    secondary_->resize();
    EXPECT_TRUE(secondary_->isExpanded);
    EXPECT_EQ(button_->sprite.name, "icon-max");
    RunFor(0.25f);
    // Fast at first: well over half of the way after an eighth of the time.
    EXPECT_GT(camera_->rect.z, 0.4f);
    // The size runs from 0.3 to 0.5, so 0.4 is the halfway mark, and the upper bound shows that
    // the move has not finished yet.
    EXPECT_LT(camera_->rect.z, 0.49f);
    EXPECT_GT(camera_->rect.y, 0.51f);
    EXPECT_TRUE(secondary_->continueLoop);
    // Brings the total to 2.05 s, just past the two-second animation.
    RunFor(1.8f);
    ExpectRect(camera_->rect, 0.5f, 0.5f);
    EXPECT_FALSE(secondary_->continueLoop);

    secondary_->resize();
    EXPECT_FALSE(secondary_->isExpanded);
    EXPECT_EQ(button_->sprite.name, "icon-min");
    RunFor(2.05f);
    ExpectRect(camera_->rect, 0.7f, 0.3f);
}

TEST_F(CameraScene, TwoQuickTapsEndSmallTheSecondSequenceReplacingTheFirst) {
    view_->SetActive(true);
    secondary_->resize();
    // Three frames leave the first animation well short of its end when the second tap comes.
    Step(3);
    secondary_->resize();
    // Longer than a whole animation, so a first sequence still running would have pulled the view
    // back towards 0.5 by now.
    RunFor(2.5f);
    EXPECT_FALSE(secondary_->isExpanded);
    ExpectRect(camera_->rect, 0.7f, 0.3f);
}

TEST_F(CameraScene, CountdownFailsTheLevelOneSecondAfterItReachesZero) {
    secondary_->setLevelTimer(3);
    view_->SetActive(true);
    // The extra 0.05 s puts the check clearly after a one-second tick instead of right on it.
    RunFor(1.05f);
    EXPECT_EQ(secondary_->levelTime, 2);
    EXPECT_EQ(timer_->text(), "");  // the display lags the count by a second
    RunFor(1.0f);
    EXPECT_EQ(timer_->text(), "2");
    RunFor(1.9f);  // 3.95 s
    EXPECT_EQ(timer_->text(), "1");
    // Looks for a pending delayed call by name, so the test sees the failure being scheduled
    // without waiting for the popup itself.
    EXPECT_FALSE(hud_->IsInvoking("showLevelFailPopup"));
    RunFor(0.1f);  // levelTime + 1 s: "0" shows as the level fails
    EXPECT_EQ(timer_->text(), "0");
    EXPECT_TRUE(hud_->IsInvoking("showLevelFailPopup"));
}

TEST_F(CameraScene, NoCountdownWithoutTimeAndNoFailAfterAWin) {
    struct Case {
        int levelTime;
        bool won;
    };
    // A time of zero or less must not start a countdown, so the timer stays blank. With 2 seconds
    // and a win the display still runs down to "0", which takes about 3 of the 5 seconds, but no
    // failure follows. That case comes last because it is the one that writes to the timer text.
    for (const Case c : {Case{0, false}, Case{-2, false}, Case{2, true}}) {
        // Switching the view off and on again gives each case a fresh activation with its own time
        // and win flag.
        view_->SetActive(false);
        secondary_->setLevelTimer(c.levelTime);
        hud_->isLevelWon = c.won;
        view_->SetActive(true);
        RunFor(5.0f);
        EXPECT_FALSE(hud_->IsInvoking("showLevelFailPopup")) << c.levelTime;
        EXPECT_EQ(timer_->text(), c.levelTime > 0 ? "0" : "") << c.levelTime;
    }
}

// The player with its camera (the object of myCameraFollowExample), two room views and zones.
class TurnOnCameraScene : public CameraScene {
protected:
    // The base set-up has to run first, as it creates the level, the HUD and the enemy these tests
    // rely on.
    void SetUp() override {
        CameraScene::SetUp();
        GameObject* player = World().CreateGameObject("Player");
        player->SetTag(game::Constant::TAG::PLAYER);
        playerCamera_ = World().CreateGameObject("Main Camera", player);
        auto* follow = playerCamera_->AddComponent<game::CameraFollowExample>();
        auto* controller = player->AddComponent<game::PlayerController>();
        controller->myCameraFollowExample = follow;
        kitchen_ = World().CreateGameObject("KitchenView");
        hall_ = World().CreateGameObject("HallView");
        // One room view starts hidden and the other shown, the reverse of what a zone sets, so a
        // switch is visible on both.
        kitchen_->SetActive(false);
        Step();
    }

    // Returns a zone that is still inactive; the caller activates it. Its fields are then already
    // in place when the component is enabled.
    game::TurnOnCamera* Zone(bool disableObjects, int disabletry) {
        GameObject* zone = World().CreateGameObject("Zone");
        zone->SetActive(false);
        auto* turn = zone->AddComponent<game::TurnOnCamera>();
        turn->IsDisableObjects = disableObjects;
        turn->disabletry = disabletry;
        turn->CameraToOn = kitchen_;
        turn->CameraToOff = hall_;
        return turn;
    }

    GameObject* playerCamera_ = nullptr;
    GameObject* kitchen_ = nullptr;
    GameObject* hall_ = nullptr;
};

TEST_F(TurnOnCameraScene, EnemyEnteringSwitchesViewsAndTheZoneHidesThePlayerCamera) {
    game::TurnOnCamera* zone = Zone(true, 1);
    zone->gameObject()->SetActive(true);
    // Enabling the zone is enough to hide the player camera; nothing has entered it yet.
    EXPECT_FALSE(playerCamera_->activeSelf());
    // The trigger callback is called directly with the enemy's collider, so no physics overlap is
    // needed.
    zone->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(kitchen_->activeSelf());
    EXPECT_FALSE(hall_->activeSelf());
    EXPECT_FALSE(controls_->activeSelf());  // the HUD's controls hidden

    // With this flag set, the next entry brings back the player camera that enabling the zone had
    // hidden.
    zone->shouldPlayerCamOn = true;
    zone->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(playerCamera_->activeSelf());
}

TEST_F(TurnOnCameraScene, TheSharedCounterDecidesWhichDisableRestoresTheControls) {
    // Zones hidden in turn; the counter starts at 1 and is shared by every zone.
    struct Case {
        int disabletry;
        bool restores;
        int countAfter;
    };
    // The order matters, because each case starts from the count the previous one left. The third
    // raises it from 2 to 3, the fourth restores at 3, and the last restores at once since 3 is
    // not below 1. A restore leaves the count as it is.
    const Case cases[] = {
        {2, false, 2},  // 1 < 2: only counts
        {2, true, 2},   // 2 is not below 2: restores
        {3, false, 3},
        {3, true, 3},
        {1, true, 3},
    };
    for (const Case& c : cases) {
        // Hidden again in each round, so controls restored by an earlier case cannot pass for a
        // restore in this one.
        controls_->SetActive(false);
        game::TurnOnCamera* zone = Zone(true, c.disabletry);
        zone->gameObject()->SetActive(true);
        // The disable is the step under test: it either counts or restores.
        zone->gameObject()->SetActive(false);
        EXPECT_EQ(controls_->activeSelf(), c.restores) << "disabletry " << c.disabletry;
        EXPECT_EQ(game::TurnOnCamera::count, c.countAfter);
    }
    // Zones that do not hide the controls leave the counter alone.
    game::TurnOnCamera* plain = Zone(false, 5);
    plain->gameObject()->SetActive(true);
    plain->gameObject()->SetActive(false);
    // The limit of 5 is above the count of 3, so a zone that took part would have raised it to 4.
    EXPECT_EQ(game::TurnOnCamera::count, 3);
}

}  // namespace
