/*
 * Opens the pause screen through the HUD and checks what it freezes, hides and mutes, then leaves
 * it by each of its three buttons. SetUp wires the same objects into the HUD and the pause screen,
 * and Pause presses the HUD's button and runs one frame. The time scale is the central state:
 * pausing sets it to zero, and resume, retry and home set it back to one. Whatever is still due on
 * game time therefore waits while the screen is open.
 */
#include "game/ui/menus/PauseScreen.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/ui/hud/HintManager.h"
#include "tests/game/ScreensFixture.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;

// The pause panel inside the HUD with the controls it hides and shows, the hint object with its
// instruction bar, background music, a danger source and an effects source.
class PauseScreenScene : public screens_testing::ScreensFixture {
protected:
    // The base SetUp must run first, because it creates the HUD that the panel and controls are
    // attached to.
    void SetUp() override {
        ScreensFixture::SetUp();
        panel_ = World().CreateGameObject("PauseScreen", hudObject_);
        // Turned off before the component is added, so the pause screen is not active until the
        // HUD opens it.
        panel_->SetActive(false);
        pause_ = panel_->AddComponent<game::PauseScreen>();
        hud_->PauseScreen = panel_;
        hudItem_ = World().CreateGameObject("HUDITems", hudObject_);
        hintModule_ = World().CreateGameObject("HintMod", hudObject_);
        joystick_ = World().CreateGameObject("joyStick", hudObject_);
        objectiveButton_ = World().CreateGameObject("ShowObjectivebtn", hudObject_);
        waitBG_ = World().CreateGameObject("waitBG", panel_);
        waitBG_->SetActive(false);
        pause_->hudItem = hudItem_;
        pause_->hintModule = hintModule_;
        pause_->joystick = joystick_;
        pause_->waitBG = waitBG_;
        hud_->HUDITems = hudItem_;
        hud_->HintMod = hintModule_;
        hud_->joyStick = joystick_;
        hud_->ShowObjectivebtn = objectiveButton_;

        GameObject* hintObject = World().CreateGameObject("Hint");
        hintObject->SetTag(Constant::TAG::HINT);
        hints_ = hintObject->AddComponent<game::HintManager>();
        bar_ = World().CreateGameObject("instructionBar", hintObject);
        hints_->instructionBar = bar_;

        music_ = AddSource("Music", "BGsound");
        danger_ = AddSource("Danger", "DangerSound");
        effects_ = AddSource("Effects");
        // Runs a frame with everything wired, so that the components have started before a test
        // presses a button.
        Step();
        bar_->SetActive(false);  // hidden by the pause, as the HUD's hint module is
    }

    // The extra frame lets the mute step run with its default delay. Later frames could not
    // trigger it, because game time no longer advances.
    void Pause() {
        hud_->OnPausePressed();
        Step();
    }

    // Set anew by SetUp for each test. The world owns these objects, so a scene load can destroy
    // them while the pointers remain.
    GameObject* panel_ = nullptr;
    game::PauseScreen* pause_ = nullptr;
    GameObject* hudItem_ = nullptr;
    GameObject* hintModule_ = nullptr;
    GameObject* joystick_ = nullptr;
    GameObject* objectiveButton_ = nullptr;
    GameObject* waitBG_ = nullptr;
    game::HintManager* hints_ = nullptr;
    GameObject* bar_ = nullptr;
    engine::AudioSource* music_ = nullptr;
    engine::AudioSource* danger_ = nullptr;
    engine::AudioSource* effects_ = nullptr;
};

TEST_F(PauseScreenScene, PausingFreezesAndMutesAndResumeRestores) {
    Pause();
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(hudItem_->activeSelf());
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    EXPECT_FALSE(danger_->enabled());
    EXPECT_TRUE(effects_->mute());
    EXPECT_TRUE(music_->mute());
    // Frozen: game time stands still while paused.
    const float frozenAt = Eng().time().Now();
    // Frames still run during a pause, but none of them adds to game time.
    Step(30);
    EXPECT_FLOAT_EQ(Eng().time().Now(), frozenAt);

    // No frame runs between this call and the checks below, so resuming has to restore everything
    // at once.
    pause_->OnResumePressed();
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(music_->volume(), 1.0f);
    EXPECT_FALSE(effects_->mute());
    EXPECT_FALSE(music_->mute());
    for (GameObject* shown : {bar_, objectiveButton_, hintModule_, joystick_, hudItem_}) {
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    }
    Step(3);
    EXPECT_GT(Eng().time().Now(), frozenAt);
}

TEST_F(PauseScreenScene, ALaterMuteStepIsDroppedWhenResumedFirst) {
    // Has to be set before pausing, since the delay is applied when the screen opens.
    pause_->soundsOffTime = 0.5f;
    Pause();
    EXPECT_FALSE(effects_->mute());  // frozen before the mute step is due
    pause_->OnResumePressed();
    // Twice the delay, so a mute step that was still waiting would fire within this time.
    RunFor(1.0f);
    EXPECT_FALSE(effects_->mute());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseScreenScene, RetryReplaysTheLevelUnmuted) {
    game::LevelSpawner::currentLevel = 7;
    Pause();
    // Without this the load would destroy the source, and the check on its mute state would read a
    // dead object.
    effects_->gameObject()->SetSurvivesSceneLoad(true);  // readable after the load
    pause_->OnRetryPressed();  // outside a frame: the scene loads at once
    EXPECT_FALSE(effects_->mute());
    // The level to replay is copied from the spawner's current level, so the value 7 set above has
    // to turn up here.
    EXPECT_EQ(Constant::ReplayLevel, 7);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(loadedScenes_, std::vector<std::string>{"GamePlay"});
}

TEST_F(PauseScreenScene, HomeLogsTheLeavingAndLoadsTheMenuTwoSecondsLater) {
    Constant::CurrLevel = 8;
    hints_->instructionIndex = 2;
    Pause();
    pause_->OnHomePressed();
    // The text is assembled from the two values set above: CurrLevel 8 gives "Level8" and
    // instructionIndex 2 gives "Instruction:2".
    EXPECT_TRUE(log_.Contains("event Is:: UserLeft:Level8:Instruction:2"));
    // Time runs again before the menu loads, as a wait counted in game time would never end at a
    // scale of zero.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(waitBG_->activeSelf());
    EXPECT_FALSE(effects_->mute());
    // The checks at 1.9 s and 2.1 s bracket the two-second delay, and the wait background is
    // visible in the meantime.
    RunFor(1.9f);
    EXPECT_TRUE(loadedScenes_.empty());
    RunFor(0.2f);
    EXPECT_EQ(loadedScenes_, std::vector<std::string>{"Menu"});
}

}  // namespace
