/*
 * Checks the fail screen: silencing the level, fading to the heading without saving progress, and
 * the delayed scene loads behind Retry and Home. The fixture builds the panel inactive, wires it,
 * sets the level and lock, and activates it as its last act, so every test starts one step into a
 * shown screen. Times in the tests therefore count from the button press or from that activation.
 */
#include "game/ui/menus/LevelFail.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/SoundManager.h"
#include "tests/game/ScreensFixture.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;

// The level-fail panel with its heading, overlay and waiting background; background music, a
// danger source and the sound manager with its own (muted) source.
class LevelFailScreen : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        panel_ = World().CreateGameObject("LevelFailScreen", hudObject_);
        // The panel is off before the component is added, so activation happens once the
        // references, sound sources and level values below are all set.
        panel_->SetActive(false);
        screen_ = panel_->AddComponent<game::LevelFail>();
        head_ = World().CreateGameObject("Head", panel_);
        waitHome_ = World().CreateGameObject("waitHome", panel_);
        waitHome_->SetActive(false);
        GameObject* overlayObject = World().CreateGameObject("Overlay", panel_);
        overlay_ = overlayObject->AddComponent<engine::Image>();
        overlayObject->SetActive(false);
        screen_->Head = head_;
        screen_->waitHome = waitHome_;
        screen_->Overlay = overlay_;

        music_ = AddSource("Music", "BGsound")->gameObject();
        danger_ = AddSource("Danger", "DangerSound");
        managerSource_ = AddSource("SoundManager");
        managerSource_->gameObject()->AddComponent<game::SoundManager>();
        // The source starts muted so that Retry has something to undo.
        managerSource_->SetMute(true);
        Step();
        // Level and lock are equal here, the very case in which a win would raise the lock to 6.
        // An unchanged 5 thus shows that failing unlocks nothing.
        Constant::CurrLevel = 5;
        game::PreferenceManager::setLevelLockingIndex(5);
        panel_->SetActive(true);
        Step();
    }

    GameObject* panel_ = nullptr;
    game::LevelFail* screen_ = nullptr;
    GameObject* head_ = nullptr;
    GameObject* waitHome_ = nullptr;
    engine::Image* overlay_ = nullptr;
    GameObject* music_ = nullptr;
    engine::AudioSource* danger_ = nullptr;
    engine::AudioSource* managerSource_ = nullptr;
};

TEST_F(LevelFailScreen, SilencesFadesAndRecordsNoProgress) {
    EXPECT_FALSE(music_->activeSelf());
    EXPECT_FALSE(danger_->enabled());
    EXPECT_TRUE(overlay_->gameObject()->activeSelf());
    EXPECT_FALSE(head_->activeSelf());
    RunFor(1.1f);
    EXPECT_TRUE(head_->activeSelf());
    EXPECT_FLOAT_EQ(overlay_->color.a, 1.0f);
    EXPECT_EQ(game::PreferenceManager::getLevelLockingIndex(), 5);
    EXPECT_EQ(game::PreferenceManager::getCurrentLevel(), 1);
}

TEST_F(LevelFailScreen, RetryUnmutesTheSoundManagerAndReplaysHalfASecondLater) {
    // Retry takes the level to replay from this static holder.
    game::LevelSpawner::currentLevel = 5;
    screen_->OnRetryPressed();
    EXPECT_EQ(Constant::ReplayLevel, 5);
    EXPECT_FALSE(managerSource_->mute());
    RunFor(0.4f);
    EXPECT_TRUE(loadedScenes_.empty());
    RunFor(0.2f);
    EXPECT_EQ(loadedScenes_, std::vector<std::string>{"GamePlay"});
}

TEST_F(LevelFailScreen, HomeShowsTheWaitingBackgroundThenLoadsTheMenu) {
    screen_->OnHomePressed();
    // The waiting background appears between 0.4 and 0.6 s after the press. The menu is still not
    // loaded at 2.4 s and is loaded by 2.6 s.
    RunFor(0.4f);
    EXPECT_FALSE(waitHome_->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(waitHome_->activeSelf());
    RunFor(1.8f);
    EXPECT_TRUE(loadedScenes_.empty());
    RunFor(0.2f);
    EXPECT_EQ(loadedScenes_, std::vector<std::string>{"Menu"});
}

}  // namespace
