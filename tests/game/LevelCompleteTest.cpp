#include "game/ui/menus/LevelComplete.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "tests/game/ScreensFixture.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;
using game::PreferenceManager;

// The level-complete panel with both button rows, the heading, the overlay and the waiting
// background, inside the HUD; background music, a danger source and the player's source.
class LevelCompleteScreen : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        screen_ = winScreen_->AddComponent<game::LevelComplete>();
        // The row with the next button starts active and the other one inactive, so a switch
        // between them is visible to the tests.
        withNext_ = World().CreateGameObject("BtnsWithnext", winScreen_);
        withoutNext_ = World().CreateGameObject("BtnsWithoutNext", winScreen_);
        withoutNext_->SetActive(false);
        head_ = World().CreateGameObject("Head", winScreen_);
        waitHome_ = World().CreateGameObject("waitHome", winScreen_);
        waitHome_->SetActive(false);
        GameObject* overlayObject = World().CreateGameObject("Overlay", winScreen_);
        overlay_ = overlayObject->AddComponent<engine::Image>();
        overlayObject->SetActive(false);
        screen_->BtnsWithnext = withNext_;
        screen_->BtnsWithoutNext = withoutNext_;
        screen_->Head = head_;
        screen_->waitHome = waitHome_;
        screen_->Overlay = overlay_;

        music_ = AddSource("Music", "BGsound")->gameObject();
        music_->SetSurvivesSceneLoad(true);  // still readable after a button's scene load
        danger_ = AddSource("Danger", "DangerSound");
        playerSource_ = AddSource("Player", Constant::TAG::PLAYER);
        Step();
    }

    // Plays LEVEL to its win with "LevelLocked" at LOCKED.
    void Win(int level, int locked) {
        // The level and the lock must be in place before the win is shown, since activating the
        // screen is what works out the new lock and the next level from them.
        Constant::CurrLevel = level;
        game::LevelSpawner::currentLevel = level;
        PreferenceManager::setLevelLockingIndex(locked);
        hud_->ShowLevelWin();
        Step();
    }

    game::LevelComplete* screen_ = nullptr;
    GameObject* withNext_ = nullptr;
    GameObject* withoutNext_ = nullptr;
    GameObject* head_ = nullptr;
    GameObject* waitHome_ = nullptr;
    engine::Image* overlay_ = nullptr;
    GameObject* music_ = nullptr;
    engine::AudioSource* danger_ = nullptr;
    engine::AudioSource* playerSource_ = nullptr;
};

// One activation of the screen: the level won, the "LevelLocked" value before and after it, and
// the current level expected in the preferences afterwards.
struct UnlockCase {
    int level;
    int lockedBefore;
    int lockedAfter;
    int nextStored;
};

TEST_F(LevelCompleteScreen, UnlocksOnlyFromTheHighestLevelAndStoresTheNextOne) {
    // The lock moves by one when the level won is at or above it. Level 5 with lock 5 gives 6,
    // level 4 with lock 9 leaves 9, and level 7 with lock 3 gives 4 rather than 8. The stored next
    // level is the won level plus one, except after level 16.
    const UnlockCase cases[] = {
        {5, 5, 6, 6},     // the highest unlocked level opens the next
        {4, 9, 9, 5},     // an earlier level replayed: no lock changes
        {16, 16, 17, 16}, // the last level: 17 is not stored as the next level
        {7, 3, 4, 8},     // above the lock (a level reached otherwise): raised by one only
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with LevelLocked " + std::to_string(c.lockedBefore));
        // Storing the played level first makes the last-level case meaningful: 16 must still be
        // there afterwards, untouched by the win.
        PreferenceManager::setCurrentLevel(c.level);  // the level chosen to play
        // The panel is switched off and on again for each case because its work happens on
        // activation. The button rows are put back too, so the row left by the case before cannot
        // satisfy the check.
        winScreen_->SetActive(false);
        withNext_->SetActive(true);
        withoutNext_->SetActive(false);
        Constant::CurrLevel = c.level;
        PreferenceManager::setLevelLockingIndex(c.lockedBefore);
        winScreen_->SetActive(true);
        EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), c.lockedAfter);
        EXPECT_EQ(PreferenceManager::getCurrentLevel(), c.nextStored);
        EXPECT_EQ(withoutNext_->activeSelf(), c.level == 16);
    }
}

TEST_F(LevelCompleteScreen, CompletingAnEarlierLevelAfterAnUnlockKeepsTheLock) {
    Win(5, 5);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 6);
    hud_->isLevelCompleted = false;  // a later play of level 3 in a new scene
    winScreen_->SetActive(false);
    // The lock passed in is the 6 that the first win produced, so Win writes back the same value
    // and a change could come from the screen alone. Level 3 lies below it, so just the next
    // level, 4, is stored.
    Win(3, PreferenceManager::getLevelLockingIndex());
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 6);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 4);
}

TEST_F(LevelCompleteScreen, SilencesTheLevelAndFadesTheOverlayBeforeTheHeading) {
    Win(2, 2);
    EXPECT_FALSE(music_->activeSelf());
    EXPECT_FALSE(danger_->enabled());
    EXPECT_FLOAT_EQ(playerSource_->volume(), 0.0f);
    EXPECT_TRUE(withNext_->activeSelf());
    EXPECT_FALSE(withoutNext_->activeSelf());

    ASSERT_TRUE(overlay_->gameObject()->activeSelf());
    // The first sample is taken after the step inside Win, when the fade has already reached 0.1.
    std::vector<float> alphas{overlay_->color.a};
    while (!head_->activeSelf() && alphas.size() < 40) {
        Step();
        // Only changes are recorded, so frames in which the alpha stands still do not count. The
        // list ends up as ten values, 0.1, 0.2 and so on to 1.0, by the time the heading shows.
        if (overlay_->color.a != alphas.back()) alphas.push_back(overlay_->color.a);
    }
    ASSERT_TRUE(head_->activeSelf());
    ASSERT_EQ(alphas.size(), 10u);
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], 0.1f * static_cast<float>(i + 1), 1e-5f);

    // Hiding the panel also resets the fade, so a later activation begins again from a clear,
    // hidden overlay.
    winScreen_->SetActive(false);
    EXPECT_FLOAT_EQ(overlay_->color.a, 0.0f);
    EXPECT_FALSE(overlay_->gameObject()->activeSelf());
}

TEST_F(LevelCompleteScreen, HeadingAppearsAboutOneSecondAfterTheScreen) {
    Win(2, 2);
    // The two runs bracket the delay: no heading after 0.9 s, a heading by 1.1 s.
    RunFor(0.9f);
    EXPECT_FALSE(head_->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(head_->activeSelf());
}

struct ButtonCase {
    const char* name;
    // A plain function, not a member-function pointer: GCC's UBSan reports a false misaligned
    // access on calls through those (the debug-asan preset).
    void (*press)(game::LevelComplete&);
    const char* scene;
    float loadAfter;  // seconds from the press to the load
    int replayLevel;
};

class LevelCompleteButton : public LevelCompleteScreen, public ::testing::WithParamInterface<ButtonCase> {};

// Each button leaves the level at time scale 1, even after a set piece sped the game up.
TEST_P(LevelCompleteButton, LoadsItsSceneAtTimeScaleOne) {
    const ButtonCase& c = GetParam();
    Win(4, 4);
    Eng().time().SetTimeScale(3.0f);
    c.press(*screen_);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    if (c.loadAfter > 0.0f) {
        EXPECT_TRUE(waitHome_->activeSelf());
        RunFor(c.loadAfter - 0.1f);
        EXPECT_TRUE(loadedScenes_.empty());
        RunFor(0.2f);
    } else {
        EXPECT_TRUE(music_->activeSelf());
        Step();
    }
    EXPECT_EQ(loadedScenes_, std::vector<std::string>{c.scene});
    EXPECT_EQ(Constant::ReplayLevel, c.replayLevel);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 5);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelCompleteButton,
                         ::testing::Values(ButtonCase{"Next", [](game::LevelComplete& s) { s.OnNextPressed(); }, "GamePlay", 0.0f, 0},
                                           ButtonCase{"Retry", [](game::LevelComplete& s) { s.OnRetryPressed(); }, "GamePlay", 0.0f, 4},
                                           ButtonCase{"Home", [](game::LevelComplete& s) { s.OnHomePressed(); }, "Menu", 2.0f, 0}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
