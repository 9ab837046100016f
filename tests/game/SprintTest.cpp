/*
 * Checks how the sprint button acts on the player's mover, the energy bar and the run-loop sound.
 * Tests press and release with onDown and onUp, or start a timed run with PlayerSprint, then let
 * frames pass and read the mover's flag and speed and the bar's fill. The fill is both a result
 * and a gate: running drains it, an empty bar ends the run, and a press on an empty bar starts
 * none.
 */
#include "game/player/Sprint.h"

#include "game/player/Controller3DExample.h"
#include "tests/game/LevelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <vector>

namespace {

using engine::GameObject;

// The sprint button with its energy bar and run-loop source, and the player's mover.
class SprintScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameObject* player = World().CreateGameObject("Player");
        mover_ = player->AddComponent<game::Controller3DExample>();
        mover_->movementSpeed = 3.0f;
        mover_->isActive = false;  // the stick is not read

        button_ = World().CreateGameObject("SprintBtn");
        runLoop_ = button_->AddComponent<engine::AudioSource>();
        runLoop_->SetEnabled(false);
        tutorial_ = World().CreateGameObject("SprintTutorial", button_);
        bar_ = World().CreateGameObject("Energy")->AddComponent<engine::Image>();
        bar_->fillMethod = engine::FillMethod::Radial360;
        // Sprint is handed only the mover and the bar. The run-loop source and the tutorial child
        // sit on its own object, so they are in place before it is added.
        sprint_ = button_->AddComponent<game::Sprint>();
        sprint_->controller = mover_;
        sprint_->eneryFiller = bar_;
        Step();
    }

    game::Controller3DExample* mover_ = nullptr;
    GameObject* button_ = nullptr;
    GameObject* tutorial_ = nullptr;
    engine::AudioSource* runLoop_ = nullptr;
    engine::Image* bar_ = nullptr;
    game::Sprint* sprint_ = nullptr;
};

TEST_F(SprintScene, TheBarDrainsWhileSprintingAndRefillsAtThePhysicsRates) {
    struct Case {
        bool held;
        float start;
        float perSecond;  // 50 steps a second x 0.007 or 0.005
    };
    for (const Case c : {Case{true, 1.0f, -0.35f}, Case{false, 0.2f, 0.25f}}) {
        // The starting fills keep the bar away from both ends, where the change would be cut
        // short: 1.0 drains to about 0.9 and then 0.55, while 0.2 refills to at most 0.33 and then
        // 0.58.
        bar_->SetFillAmount(c.start);
        if (c.held) sprint_->onDown();
        RunFor(0.5f);  // the changes begin 0.2 s after each step
        const float before = bar_->fillAmount();
        RunFor(1.0f);
        EXPECT_NEAR(bar_->fillAmount() - before, c.perSecond, 0.015f) << (c.held ? "held" : "released");
        if (c.held) sprint_->onUp();
        RunFor(0.3f);
    }
}

TEST_F(SprintScene, PressAndReleaseSwitchTheRunAndTheSpeed) {
    sprint_->onDown();
    EXPECT_TRUE(mover_->isSprint);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 9.0f);
    EXPECT_TRUE(runLoop_->enabled());
    sprint_->onUp();
    EXPECT_FALSE(mover_->isSprint);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 3.0f);
    EXPECT_FALSE(runLoop_->enabled());
}

TEST_F(SprintScene, AnEmptyBarEndsTheRunButKeepsTheSpeedUntilRelease) {
    bar_->SetFillAmount(0.05f);
    sprint_->onDown();
    int frames = 0;
    // The limit of 60 frames ends the loop if the run never stops; the upper bound below then
    // fails.
    while (mover_->isSprint && frames < 60) {
        Step();
        ++frames;
    }
    // 0.2 s before the first drain, then 0.05 at 0.35 a second.
    EXPECT_GE(frames, 18);
    // The estimate is 0.2 + 0.05 / 0.35 = 0.343 s, or 20.6 frames of 1/60 s, with some room on
    // both sides.
    EXPECT_LE(frames, 24);
    EXPECT_FALSE(mover_->isSprint);
    // Six drains of 0.007 take 0.05 down to 0.008, so at least six must have happened.
    EXPECT_LE(bar_->fillAmount(), 0.011f);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 9.0f);
    // Not running any more, the bar refills while the button is still held.
    RunFor(1.0f);
    // The refill follows without a new 0.2 s wait, which would leave the bar near 0.21, outside
    // the tolerance.
    EXPECT_NEAR(bar_->fillAmount(), 0.25f, 0.03f);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 9.0f);
    sprint_->onUp();
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 3.0f);

    // Pressing with an empty bar does nothing; releasing still walks at 3.
    bar_->SetFillAmount(0.0f);
    mover_->movementSpeed = 5.0f;
    sprint_->onDown();
    EXPECT_FALSE(mover_->isSprint);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 5.0f);
    EXPECT_FALSE(runLoop_->enabled());
    sprint_->onUp();
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 3.0f);
}

TEST_F(SprintScene, TheTutorialFlagOnlyRestartsTheTutorialChild) {
    sprint_->isSprintTutorial = true;
    // A play-on-enable source on the tutorial child shows whether it was shown again.
    auto clip = engine::AudioClip::FromSamples("pointer", 1, 8000, std::vector<std::int16_t>(8000, 1000));
    ASSERT_TRUE(clip) << clip.error;
    Audio().library().Register(clip.clip);
    auto* cue = tutorial_->AddComponent<engine::AudioSource>();
    cue->SetClipName("pointer");
    // Stopped first, so a playing source after the press shows that the child was enabled anew.
    cue->Stop();
    sprint_->onDown();
    EXPECT_TRUE(tutorial_->activeSelf());
    EXPECT_TRUE(cue->isPlaying());
    EXPECT_FALSE(mover_->isSprint);
    mover_->movementSpeed = 5.0f;
    sprint_->onUp();
    // With the tutorial flag set, the release leaves the speed alone too; otherwise it would be 3
    // here.
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 5.0f);
}

TEST_F(SprintScene, ATimedSprintRunsForItsWaitTimeAndHoldsTheBar) {
    bar_->SetFillAmount(0.5f);
    sprint_->PlayerSprint();
    EXPECT_TRUE(sprint_->onSprint);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 10.0f);
    RunFor(4.9f);
    // In 4.9 s the usual refill would have filled the bar and the usual drain emptied it, so an
    // unchanged 0.5 means that neither ran.
    EXPECT_FLOAT_EQ(bar_->fillAmount(), 0.5f);
    RunFor(0.2f);
    EXPECT_FALSE(sprint_->onSprint);
    EXPECT_FLOAT_EQ(mover_->movementSpeed, 3.0f);
}

}  // namespace
