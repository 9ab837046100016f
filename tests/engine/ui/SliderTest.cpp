/*
 * Checks that a slider turns pointer positions into values, clamps them to its range, and moves
 * its fill and handle to match. Make builds the slider and records each value it announces in
 * values_, so a test can compare the whole sequence of notifications as well as the final state.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;

namespace {

class SliderTest : public testing_support::UiFixture {
protected:
    // A 400-wide slider at x 100..500 over 23..30 (night to dawn), with a fill and a handle.
    Slider* Make() {
        Image* track = MakeElement(MakeCanvas(), "Slider", Rect{100, 100, 400, 40});
        auto* slider = track->gameObject()->AddComponent<Slider>();
        slider->minValue = 23.0f;
        slider->maxValue = 30.0f;
        fill_ = MakeElement(track->gameObject(), "Fill", Rect{0, 0, 10, 10})->gameObject()->GetComponent<RectTransform>();
        handle_ = MakeElement(track->gameObject(), "Handle", Rect{0, 0, 20, 40})->gameObject()->GetComponent<RectTransform>();
        slider->fillRect = fill_;
        slider->handleRect = handle_;
        slider->onValueChanged.AddListener([this](float v) { values_.push_back(v); });
        // The listener is already attached, so a notification sent during this first layout frame
        // would also end up in values_.
        Step();
        return slider;
    }
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
    std::vector<float> values_;
};

TEST_F(SliderTest, PressAndDragSetTheValueAcrossItsWidth) {
    Slider* slider = Make();
    Press(1, 300, 120);  // the middle
    // (300 - 100) / 400 = 0.5 of the range of 7, so 23 + 3.5 = 26.5; at x = 450 it is 0.875,
    // giving 29.125.
    EXPECT_FLOAT_EQ(slider->value(), 26.5f);
    Move(1, 450, 120);
    EXPECT_FLOAT_EQ(slider->value(), 29.125f);
    Move(1, 900, 120);  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 30.0f);
    Move(1, 950, 120);
    Release(1, 950, 120);
    EXPECT_EQ(values_, (std::vector<float>{26.5f, 29.125f, 30.0f})) << "an unchanged value sends nothing";
    EXPECT_FLOAT_EQ(fill_->ScreenRect().width, 400.0f);
    EXPECT_FLOAT_EQ(handle_->ScreenRect().x, 500.0f);  // its pivot (bottom-left here) on the value
}

TEST_F(SliderTest, SetValueClampsAndANonInteractableSliderIgnoresThePointer) {
    Slider* slider = Make();
    slider->SetValue(10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 23.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
    slider->interactable = false;
    Press(1, 300, 120);
    Release(1, 300, 120);
    // A press at x = 300 would have given 26.5 had the slider accepted it.
    EXPECT_FLOAT_EQ(slider->value(), 23.0f);
}

}  // namespace
