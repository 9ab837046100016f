/*
 * Checks that scripted taps, stick holds, drags and keys reach the controls as ordinary input
 * events. For each frame the script pushes its events first and the engine then processes them, so
 * an action shows its effect in the same frame. Actions lasting several frames keep the script
 * busy until they are done.
 */
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ScriptedInputTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        script_ = std::make_unique<ScriptedInput>(Eng());
    }
    // One runner frame: the script pushes, then the engine runs.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Must come before the engine's step; the other way round, each event would be seen
            // one frame later.
            script_->Step(kFrame);
            Step();
        }
    }
    GameObject* canvas_ = nullptr;
    std::unique_ptr<ScriptedInput> script_;
};

TEST_F(ScriptedInputTest, TapClicksTheButtonUnderItsCentre) {
    Button* button = MakeElement(canvas_, "Button", Rect{300, 300, 120, 60})->gameObject()->AddComponent<Button>();
    // Its label covers it; the press reaches the button through it.
    MakeElement<Text>(button->gameObject(), "Label", Rect{0, 0, 120, 60});
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    script_->Tap(*button->gameObject());
    Frame();
    EXPECT_TRUE(button->IsPressed());
    // A tap takes two frames, down and then up, and the click comes with the release.
    EXPECT_EQ(clicks, 0);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(script_->Busy());
}

TEST_F(ScriptedInputTest, StickLookAndKeysActLikeAPerson) {
    auto* stick = MakeElement(canvas_, "Stick", Rect{100, 100, 200, 200})->gameObject()->AddComponent<Joystick>();
    auto* pad = MakeElement(canvas_, "Pad", Rect{800, 100, 400, 400})->gameObject()->AddComponent<TouchPad>();
    int padUps = 0;
    pad->onFingerUp.Add([&padUps](VirtualControl&) { ++padUps; });
    Frame();

    // All three actions start in the same frame, which also shows that stick and pad are held by
    // separate fingers.
    script_->HoldStick(*stick, 0.5f, -0.25f);
    script_->Look(*pad, 120.0f, -60.0f, 0.5f);
    script_->Key("escape");
    Frame();
    EXPECT_NEAR(stick->GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(stick->GetAxis("Vertical"), -0.25f, 1e-5f);
    EXPECT_TRUE(input_->BackKeyDown());
    glm::vec2 looked(0.0f);
    int frames = 0;
    // The frame limit keeps a script that stays busy from hanging the test.
    while (script_->Busy() && frames < 100) {
        Frame();
        ++frames;
        // The pad reports the drag of one frame, so the sum over the frames must equal the whole
        // requested turn. The first frame is left out of the sum, as it only puts the finger down.
        looked += glm::vec2(pad->GetAxis("Horizontal"), pad->GetAxis("Vertical"));
        EXPECT_FALSE(input_->BackKeyDown());
    }
    EXPECT_NEAR(looked.x, 120.0f, 1e-3f);
    EXPECT_NEAR(looked.y, -60.0f, 1e-3f);
    // Half a second at 60 frames per second is 30 frames, plus about one for lifting the finger.
    EXPECT_NEAR(frames, 31, 1) << "spread over half a second";
    EXPECT_EQ(padUps, 1);
    EXPECT_NEAR(stick->GetAxis("Horizontal"), 0.5f, 1e-5f) << "still held";

    script_->HoldStick(*stick, 0.0f, 0.0f);
    Frame();
    EXPECT_EQ(stick->GetAxis("Horizontal"), 0.0f);
    // Asking for zero deflection lifts the finger instead of holding it at the centre.
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
