/*
 * Checks what the win, pause and fail screens do to saved progress, to the time scale and to the
 * next scene. WinLevel prepares the progress, loads the level and shows the win; the tests then
 * find buttons by path, tap them and look at the scene name and Constant::ReplayLevel. Some
 * buttons act at once, others need time to run first.
 */
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/HudFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>

namespace {

using engine::GameObject;
using game::Constant;
using game::PreferenceManager;

// The level end and pause screens of the HUD prefab, driven through their buttons. Each scene the
// buttons load is rebuilt by the fixture under the requested name.
class EndScreensPrefab : public hud_testing::HudFixture {
protected:
    // Plays LEVEL (chosen in the menu) with "LevelLocked" at LOCKED up to its win.
    void WinLevel(int level, int locked) {
        // The win moves this index on: level 4 won with the index at 4 leaves 5.
        PreferenceManager::setLevelLockingIndex(locked);
        PreferenceManager::setCurrentLevel(level);
        game::LevelSpawner::currentLevel = level;
        LoadLevel(level);
        Hud().ShowLevelWin();
        RunFor(1.2f);  // past the overlay fade
    }
    // A missing button is reported with its path, but null is still returned, since EXPECT does
    // not stop the test.
    GameObject* Button(const engine::Handle<GameObject>& screen, const char* path) {
        GameObject* button = screen.Get()->FindByPath(path);
        EXPECT_NE(button, nullptr) << path;
        return button;
    }
    float TimeScale() { return Eng().time().TimeScale(); }
};

TEST_F(EndScreensPrefab, WinningLevelFourUnlocksFiveAndNextStartsIt) {
    WinLevel(4, 4);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 5);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 5);
    EXPECT_TRUE(Shown(Hud().LevelWinScreen.Get()->FindByPath("Title")));
    Tap(Button(Hud().LevelWinScreen, "BtnsWithnext/NextButton"));
    EXPECT_EQ(World().name(), "GamePlay");
    // Next leaves this at 0, whereas Retry stores the number of the level to play again.
    EXPECT_EQ(Constant::ReplayLevel, 0);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(EndScreensPrefab, TheLastLevelOffersRetryAndHomeWithoutNext) {
    WinLevel(16, 16);
    EXPECT_FALSE(Shown(Hud().LevelWinScreen.Get()->FindByPath("BtnsWithnext")));
    // The index still moves on after the last level, to one past it.
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 17);
    Tap(Button(Hud().LevelWinScreen, "BtnsWithoutNext/RetryButton"));
    EXPECT_EQ(World().name(), "GamePlay");
    EXPECT_EQ(Constant::ReplayLevel, 16);
}

TEST_F(EndScreensPrefab, PauseButtonFreezesResumeAndHomeLeave) {
    LoadLevel(7);
    Tap(Hud().pauseBtn);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    Tap(Button(Hud().PauseScreen, "ResumeButton"));
    EXPECT_FALSE(Shown(Hud().PauseScreen));
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);

    // Paused a second time, so that Home is pressed while the time scale is 0 and must still lead
    // to the menu.
    Tap(Hud().pauseBtn);
    Tap(Button(Hud().PauseScreen, "HomeButton"));
    EXPECT_TRUE(Shown(Hud().waitingBg));
    RunFor(2.1f);
    EXPECT_EQ(World().name(), "Menu");
}

TEST_F(EndScreensPrefab, FailScreenRetryReplaysTheLevel) {
    game::LevelSpawner::currentLevel = 9;
    LoadLevel(9);
    Hud().LevelFailScreen.Get()->SetActive(true);
    Tap(Button(Hud().LevelFailScreen, "RetryButton"));
    // The win screen's Retry is checked right after the tap; this one gets time to load.
    RunFor(0.6f);
    EXPECT_EQ(World().name(), "GamePlay");
    EXPECT_EQ(Constant::ReplayLevel, 9);
}

}  // namespace
