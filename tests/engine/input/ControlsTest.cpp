/*
 * Checks that an on-screen stick and a look pad turn finger positions into axis values, and that
 * fingers, keys, hiding and other controls do not disturb each other. Pointer events are queued on
 * the input system and take effect when a frame runs; the tests then read the axes and count
 * finger-down and finger-up callbacks. The stick reports an offset that lasts while it is held,
 * whereas the pad reports movement within a frame.
 */
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

using namespace engine;

namespace {

// A stick at (100, 100) of 200 x 200 (centre (200, 200), radius 100) and a look pad at
// (800, 100) of 400 x 400.
class ControlsTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        stick_ = MakeElement(canvas_, "Stick", Rect{100, 100, 200, 200})->gameObject()->AddComponent<Joystick>();
        pad_ = MakeElement(canvas_, "Pad", Rect{800, 100, 400, 400})->gameObject()->AddComponent<TouchPad>();
        // The callbacks capture this and count into the fixture, so each test can tell a release
        // that was reported from one that was merely implied by zero axes.
        stick_->onFingerUp.Add([this](VirtualControl&) { ++stickUps_; });
        pad_->onFingerDown.Add([this](VirtualControl& c) {
            ++padDowns_;
            EXPECT_EQ(&c, pad_);
        });
        pad_->onFingerUp.Add([this](VirtualControl& c) {
            ++padUps_;
            EXPECT_EQ(&c, pad_);
        });
        Step();
    }
    glm::vec2 StickAxes() const { return {stick_->GetAxis("Horizontal"), stick_->GetAxis("Vertical")}; }
    glm::vec2 PadAxes() const { return {pad_->GetAxis("Horizontal"), pad_->GetAxis("Vertical")}; }

    GameObject* canvas_ = nullptr;
    Joystick* stick_ = nullptr;
    TouchPad* pad_ = nullptr;
    int stickUps_ = 0, padDowns_ = 0, padUps_ = 0;
};

TEST_F(ControlsTest, StickDeflectionIsRelativeToItsRadiusAndClampedToOne) {
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    Press(1, 200, 200);
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    struct Case {
        glm::vec2 finger, expected;
    };
    const float d = std::sqrt(0.5f);
    // Deflection is the offset from the centre divided by the radius: (250, 200) gives 50 / 100 =
    // 0.5 and (200, 130) gives -0.7, with y pointing up. The limit applies to the vector's length
    // and not to each axis, so (600, 600) gives about (0.707, 0.707) and not (1, 1).
    const Case cases[] = {
        {{250, 200}, {0.5f, 0}}, {{200, 130}, {0, -0.7f}}, {{500, 200}, {1, 0}}, {{600, 600}, {d, d}}, {{0, 200}, {-1, 0}},
    };
    for (const Case& c : cases) {
        Move(1, c.finger.x, c.finger.y);
        EXPECT_NEAR(StickAxes().x, c.expected.x, 1e-5f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(StickAxes().y, c.expected.y, 1e-5f) << c.finger.x << "," << c.finger.y;
    }
    // The finger lifts outside the stick's rectangle, and the release still reaches the stick that
    // it was holding.
    Release(1, 0, 200);
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    EXPECT_EQ(stickUps_, 1);
}

TEST_F(ControlsTest, HidingAHeldStickReleasesItAndToggling4TimesKeepsItWorking) {
    Press(1, 200, 200);
    Move(1, 300, 200);
    ASSERT_EQ(StickAxes().x, 1.0f);
    stick_->gameObject()->SetActive(false);
    EXPECT_EQ(stickUps_, 1);
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    Step();
    stick_->gameObject()->SetActive(true);
    Move(1, 250, 200);  // the old finger no longer holds it
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    Release(1, 250, 200);

    Press(2, 200, 200);
    // Four toggles leave the stick active again, but the first hide has already ended finger 2's
    // hold.
    for (int i = 0; i < 4; ++i) {
        stick_->gameObject()->SetActive(!stick_->gameObject()->activeSelf());
        Step();
    }
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    Release(2, 200, 200);
    Press(3, 200, 200);
    Move(3, 200, 260);
    // A fresh finger works as before: 60 units above the centre over a radius of 100.
    EXPECT_NEAR(StickAxes().y, 0.6f, 1e-5f);
}

TEST_F(ControlsTest, KeysDeflectTheStickWhileNoFingerHoldsIt) {
    input_->PushKeyDown("d");
    input_->PushKeyDown("w");
    Step();
    const float d = std::sqrt(0.5f);
    // Two keys together are limited to length 1 like a finger, so each axis reads about 0.707.
    EXPECT_NEAR(StickAxes().x, d, 1e-5f);
    EXPECT_NEAR(StickAxes().y, d, 1e-5f);
    Press(1, 200, 200);
    Move(1, 150, 200);
    EXPECT_NEAR(StickAxes().x, -0.5f, 1e-5f) << "a finger wins";
    Release(1, 150, 200);
    stick_->gameObject()->SetActive(false);
    // Both keys are still down here, so the zeros come from the stick being hidden and, below,
    // from useKeyboard being off.
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
    stick_->gameObject()->SetActive(true);
    stick_->useKeyboard = false;
    EXPECT_EQ(StickAxes(), glm::vec2(0.0f));
}

TEST_F(ControlsTest, PadReadsTheDragSinceThePreviousFrame) {
    Press(1, 1000, 300);
    EXPECT_EQ(padDowns_, 1);
    EXPECT_EQ(PadAxes(), glm::vec2(0.0f));
    Move(1, 1020, 290);
    EXPECT_EQ(PadAxes(), glm::vec2(20, -10));
    Step();
    EXPECT_EQ(PadAxes(), glm::vec2(0.0f)) << "a resting finger reads 0";
    input_->PushPointerMove(1, 1025, 290);
    input_->PushPointerMove(1, 1035, 300);
    Step();
    // Moves within one frame add up: from (1020, 290) to (1035, 300) is (15, 10).
    EXPECT_EQ(PadAxes(), glm::vec2(15, 10));
    Release(1, 1040, 300);
    // The 5 units between the last move and the lift are not reported as a drag.
    EXPECT_EQ(PadAxes(), glm::vec2(0.0f));
    EXPECT_EQ(padUps_, 1);

    // Hidden while held: finger-up, then 0 until touched again.
    Press(2, 1000, 300);
    Move(2, 1010, 300);
    pad_->gameObject()->SetActive(false);
    EXPECT_EQ(padUps_, 2);
    pad_->gameObject()->SetActive(true);
    Move(2, 1030, 300);
    EXPECT_EQ(PadAxes(), glm::vec2(0.0f));
    Release(2, 1030, 300);
    // Hiding already reported this finger's release, so lifting it later must not report a second
    // one.
    EXPECT_EQ(padUps_, 2);

    // The pad's units are canvas units.
    canvas_->GetComponent<Canvas>()->scaleFactor = 2.0f;  // the pad now spans (1600, 200)..(2400, 1000): off screen
    // Brings the pad back to where a finger at (400, 300) can press it.
    pad_->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({100, 50});
    Press(3, 400, 300);
    Move(3, 440, 300);
    // 40 screen pixels at a scale factor of 2 are 20 canvas units.
    EXPECT_EQ(PadAxes(), glm::vec2(20, 0));
}

TEST_F(ControlsTest, StickPadAndButtonsWorkWithSeveralFingersAtOnce) {
    Button* button = MakeElement(canvas_, "Button", Rect{500, 500, 100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // Events are queued by hand here so that several fingers act within the same frame.
    input_->PushPointerDown(1, 200, 200);
    input_->PushPointerDown(2, 1000, 300);
    Step();
    input_->PushPointerMove(1, 200, 300);
    input_->PushPointerMove(2, 970, 300);
    input_->PushPointerDown(3, 550, 550);
    Step();
    EXPECT_EQ(StickAxes(), glm::vec2(0, 1));
    EXPECT_EQ(PadAxes(), glm::vec2(-30, 0));
    Release(3, 550, 550);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(StickAxes(), glm::vec2(0, 1)) << "the stick is still held";
    // A second finger pressing a held stick goes nowhere else and changes nothing.
    Press(4, 150, 200);
    // Had finger 4 taken over, its place 50 units left of the centre would read (-0.5, 0).
    EXPECT_EQ(StickAxes(), glm::vec2(0, 1));
}

}  // namespace
