/*
 * Checks that the player entering the trigger wins the level once, about two seconds later, and
 * that an enemy entering does nothing. The tests call the trigger hook directly with the colliders
 * built in SetUp, then let time run and read the HUD's completed flag, the win screen and the log.
 */
#include "game/ui/hud/End.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;
using game::Constant;

// Counted to detect a second win, which isLevelCompleted could not show because it is already
// true.
constexpr const char* kNativeAdvertLine = "publisher services: native advert shown";

// A win trigger with an effect object, the HUD with its level-win screen, and colliders of a
// player and an enemy that the test lets enter the trigger.
class EndScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameObject* hudObject = World().CreateGameObject("HUD");
        hudObject->SetTag(Constant::TAG::HUD);
        hud_ = hudObject->AddComponent<game::HUD>();
        winScreen_ = World().CreateGameObject("LevelWinScreen", hudObject);
        // Hidden at first, so that finding it active later proves the win showed it.
        winScreen_->SetActive(false);
        hud_->LevelWinScreen = winScreen_;

        effects_ = World().CreateGameObject("Effects");
        GameObject* trigger = World().CreateGameObject("End");
        end_ = trigger->AddComponent<game::End>();
        end_->relatedEffects = effects_;

        GameObject* player = World().CreateGameObject("Player");
        player->SetTag(Constant::TAG::PLAYER);
        playerBody_ = player->AddComponent<engine::BoxCollider>();
        GameObject* enemy = World().CreateGameObject("Neighbor");
        enemy->SetTag(Constant::TAG::ENEMY);
        enemyBody_ = enemy->AddComponent<engine::BoxCollider>();
        Step();
    }

    game::HUD* hud_ = nullptr;
    GameObject* winScreen_ = nullptr;
    GameObject* effects_ = nullptr;
    game::End* end_ = nullptr;
    engine::BoxCollider* playerBody_ = nullptr;
    engine::BoxCollider* enemyBody_ = nullptr;
};

TEST_F(EndScene, PlayerEnteringWinsOnceAfterTheCompleteTime) {
    end_->OnTriggerEnter(*enemyBody_);
    // Longer than the win delay, so a win started by the enemy would show by now.
    RunFor(3.0f);
    EXPECT_TRUE(effects_->activeSelf());
    EXPECT_FALSE(hud_->isLevelCompleted);

    end_->OnTriggerEnter(*playerBody_);
    EXPECT_FALSE(effects_->activeSelf());
    // Together with the 0.2 s below this brackets the delay: not yet won at 1.9 s, won by 2.1 s.
    // The entry in between must not restart the wait, or the win would come near 3.9 s.
    RunFor(1.9f);
    EXPECT_FALSE(hud_->isLevelCompleted);
    // Entered again before and after the win: the level is still won once.
    end_->OnTriggerEnter(*playerBody_);
    RunFor(0.2f);
    EXPECT_TRUE(hud_->isLevelCompleted);
    EXPECT_TRUE(winScreen_->activeSelf());
    end_->OnTriggerEnter(*playerBody_);
    RunFor(2.5f);
    EXPECT_EQ(log_.Count(kNativeAdvertLine), 1);
}

}  // namespace
