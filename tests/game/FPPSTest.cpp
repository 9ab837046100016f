/*
 * Steps a scene holding the frame-rate display and checks the text it writes, the target rate it
 * sets, and that it disables itself on an object without a text component.
 */
#include "game/core/FPPS.h"

#include "tests/game/LevelFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using FppsScene = level_testing::LevelFixture;

TEST_F(FppsScene, FppsShowsTheMeanRateAndFramesAtTimeScaleZeroLeaveNoNotANumber) {
    GameObject* display = World().CreateGameObject("Fps");
    auto* text = display->AddComponent<engine::Text>();
    display->AddComponent<game::FPPS>();
    // Set to 30 first, so the 60 read after one step must come from the component.
    Eng().time().SetTargetFrameRate(30);
    Step();
    EXPECT_EQ(Eng().time().TargetFrameRate(), 60);
    EXPECT_TRUE(log_.Contains("FPS called"));

    RunFor(0.6f);
    EXPECT_EQ(text->text(), "FPS = 60.00");

    // Frames pass here while game time stands still, which leaves a mean over scaled time nothing
    // to divide by.
    Eng().time().SetTimeScale(0.0f);
    RunFor(1.0f);
    Eng().time().SetTimeScale(1.0f);
    RunFor(0.6f);
    EXPECT_EQ(text->text(), "FPS = 60.00");
}

TEST_F(FppsScene, FppsWithoutATextSwitchesItselfOff) {
    auto* fps = World().CreateGameObject("Fps")->AddComponent<game::FPPS>();
    Step();
    EXPECT_FALSE(fps->enabled());
    EXPECT_TRUE(log_.Contains("FramesPerSecond needs a GUIText component!"));
}

}  // namespace
