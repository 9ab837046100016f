/*
 * Checks that a horizontal scroll view moves its content by dragging, by code and by inertia, and
 * reports each change. SetUp builds the view and the strip, and its listener collects the
 * horizontal positions in values_. The strip is 800 wider than the view, so content x runs from 0
 * to -800 while the reported position runs from 0 to 1.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;

namespace {

// A 400 x 300 view at (100, 100) over a 1200 x 300 strip.
class ScrollRectTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* view = MakeElement(canvas, "View", Rect{100, 100, 400, 300});
        view->gameObject()->AddComponent<RectMask>();
        scroll_ = view->gameObject()->AddComponent<ScrollRect>();
        scroll_->vertical = false;
        Image* strip = MakeElement(view->gameObject(), "Strip", Rect{0, 0, 1200, 300});
        content_ = strip->gameObject()->GetComponent<RectTransform>();
        scroll_->content = content_;
        // Only x is kept, because vertical scrolling is off. The listener is attached before the
        // first frame, so a notification from the initial layout would show up in values_ too.
        scroll_->onValueChanged.AddListener([this](glm::vec2 v) { values_.push_back(v.x); });
        Step();
    }
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    std::vector<float> values_;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndNotifiesEachChange) {
    scroll_->inertia = false;
    Button* tile = MakeElement(content_->gameObject(), "Tile", Rect{200, 50, 100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    tile->onClick.AddListener([&clicks] { ++clicks; });
    EXPECT_TRUE(values_.empty());

    Press(1, 360, 200);  // on the tile
    Move(1, 350, 200);   // past the drag threshold: the drag begins here
    Move(1, 250, 200);
    Move(1, 150, 200);
    // Movement counts from 350, where the drag began, and not from the press at 360. The two later
    // moves of 100 each give -200 and one notification apiece.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -200.0f);
    ASSERT_EQ(values_.size(), 2u);
    EXPECT_FLOAT_EQ(values_.back(), 0.25f);  // 200 of the 800 hidden
    Release(1, 150, 200);
    Step(3);
    EXPECT_EQ(values_.size(), 2u);
    EXPECT_EQ(clicks, 0) << "a drag is not a click on what it started on";
}

TEST_F(ScrollRectTest, CodeMovesNotifyToo) {
    scroll_->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -400.0f);
    Step();
    ASSERT_EQ(values_.size(), 1u);
    EXPECT_FLOAT_EQ(values_.back(), 0.5f);

    // Goes past the ScrollRect, so the change has to be noticed during the frame. Quiet frames
    // afterwards add nothing.
    content_->SetAnchoredPosition({-800, 0});  // a snap written straight to the content
    Step();
    ASSERT_EQ(values_.size(), 2u);
    EXPECT_FLOAT_EQ(values_.back(), 1.0f);
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 1.0f);
    Step(2);
    EXPECT_EQ(values_.size(), 2u);
}

TEST_F(ScrollRectTest, AfterReleaseTheContentCoastsAndSpringsBackInside) {
    Press(1, 300, 200);
    // Ten moves of 10 pixels, one per frame, so the content is still moving when the finger lifts.
    for (float x = 290; x >= 200; x -= 10) Move(1, x, 200);
    Release(1, 200, 200);
    const float released = content_->anchoredPosition().x;
    Step(5);
    EXPECT_LT(content_->anchoredPosition().x, released) << "inertia keeps it moving left";
    const std::size_t notified = values_.size();
    RunFor(3.0f);
    EXPECT_GT(values_.size(), notified);
    // An exact zero: the motion really ends instead of shrinking for ever.
    EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));

    // Dragged past the start, it returns to the edge, also while the game is paused.
    Eng().time().SetTimeScale(0.0f);
    scroll_->SetHorizontalNormalizedPosition(0.0f);
    Press(1, 190, 200);
    // The first 10 pixels only start the drag. The next move pulls 200 further, but the content
    // follows by less because it is already at its start edge.
    Move(1, 200, 200);
    Move(1, 400, 200);
    EXPECT_GT(content_->anchoredPosition().x, 0.0f);
    EXPECT_LT(content_->anchoredPosition().x, 200.0f) << "elastic resistance past the edge";
    Release(1, 400, 200);
    RunFor(2.0f);
    EXPECT_NEAR(content_->anchoredPosition().x, 0.0f, 0.5f);
}

}  // namespace
