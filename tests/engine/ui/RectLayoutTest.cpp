/*
 * Checks the arithmetic that turns anchors, pivots, offsets and scales into screen rectangles, and
 * the link between a RectTransform and the object's ordinary transform. Two tests run tables of
 * cases. Most checks read ScreenRect or a size straight after the setters, without running a
 * frame, so these values have to be worked out from the current settings. Only the transform test
 * runs frames, because there the layout pass and direct writes to the transform have to agree.
 */
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

using namespace engine;

namespace {

// One row of inputs for a RectTransform. Offsets and sizes are in canvas units, and anchors and
// pivots are fractions of the parent's and the element's own rectangle.
struct LayoutCase {
    const char* label;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
    Rect expected;  // screen pixels on a 1280 x 720 canvas of scale 1
};

class RectLayoutTest : public testing_support::UiFixture {};

// Compares with a small tolerance, since fractions and scales leave rounding errors. The label
// tells which table row failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

TEST_F(RectLayoutTest, AnchorsPivotsAndScalePlaceTheRectangle) {
    // The size is the anchors' span plus sizeDelta, and the pivot sits at the anchor point plus
    // anchoredPosition. For "top-right" the pivot is at (1270, 710), and taking off the full 100
    // gives (1170, 610). For "horizontal band" the centre is at 360 + 100 = 460, so the lower edge
    // is at 440. Scale grows the rectangle around the pivot: the centred 100 x 50 box at scale 2
    // starts at 640 - 100 = 540.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, {590, 335, 100, 50}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {1, 1}, {10, 20, 30, 40}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1, 1}, {1170, 610, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {1, 1}, {10, 10, 1260, 700}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {0, 40}, {1, 1}, {0, 440, 1280, 40}},
        {"scaled about its centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {2, 2}, {540, 310, 200, 100}},
        {"scaled about its corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10}, {2, 3}, {10, 10, 20, 30}},
    };
    // One canvas serves all rows. The objects are siblings with no layout group above them, so
    // earlier ones do not affect later ones.
    GameObject* canvas = MakeCanvas();
    for (const LayoutCase& c : cases) {
        GameObject* object = World().CreateGameObject(c.label, canvas);
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        object->transform().SetLocalScale(glm::vec3(c.scale, 1.0f));
        ExpectRect(rt->ScreenRect(), c.expected, c.label);
    }
}

TEST_F(RectLayoutTest, CanvasScaleModesGiveScreenPixelsPerUnit) {
    struct ScaleCase {
        CanvasScaleMode mode;
        float factor;
        glm::vec2 reference;
        float match;
        float expected;
    };
    // Match 0 uses the width ratio (1280 / 640 = 2) and match 1 the height ratio (720 / 1440 =
    // 0.5). In the last row the ratios 0.5 and 2 must blend to 1, as halving and doubling cancel
    // out. A plain average would give 1.25.
    const ScaleCase cases[] = {
        {CanvasScaleMode::ConstantPixelSize, 1.5f, {0, 0}, 0.0f, 1.5f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, {640, 360}, 0.0f, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, {1280, 1440}, 1.0f, 0.5f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, {2560, 360}, 0.5f, 1.0f},  // width 0.5x, height 2x
    };
    for (const ScaleCase& c : cases) {
        GameObject* object = MakeCanvas();
        Canvas* canvas = object->GetComponent<Canvas>();
        canvas->scaleMode = c.mode;
        canvas->scaleFactor = c.factor;
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactorFor(ui_->ScreenSize()), c.expected, 1e-4f);
        Image* image = MakeElement(object, "box", Rect{10, 0, 100, 100});
        const Rect r = image->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        // The factor applies to offsets as well as sizes: at factor 2 the box starts at 20 and is
        // 200 wide.
        EXPECT_NEAR(r.x, 10 * c.expected, 1e-3f);
        EXPECT_NEAR(r.width, 100 * c.expected, 1e-3f);
    }
}

TEST_F(RectLayoutTest, NestedElementsFollowTheirParentsRectangleAndScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = World().CreateGameObject("Panel", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetSizeDelta({200, 200});
    panel->transform().SetLocalScale({2, 2, 1});
    GameObject* fill = World().CreateGameObject("Fill", panel);
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->SetAnchors({0, 0}, {1, 1});
    fillRect->SetSizeDelta({0, 0});
    // The panel is 200 units at scale 2, so 400 pixels around the screen centre: 640 - 200 = 440
    // and 360 - 200 = 160. The child's anchors span the whole panel, so it must match that
    // rectangle.
    ExpectRect(fillRect->ScreenRect(), Rect{440, 160, 400, 400}, "fill");
    EXPECT_FLOAT_EQ(fillRect->width(), 200.0f);  // canvas units, before the parent's scale
}

TEST_F(RectLayoutTest, SetWidthKeepsTheHeightAndTheAnchors) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = World().CreateGameObject("Bar", canvas);
    auto* rt = bar->AddComponent<RectTransform>();
    rt->SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});  // spans 640 of the width
    rt->SetSizeDelta({0, 30});
    EXPECT_FLOAT_EQ(rt->width(), 640.0f);
    // The anchors already give 640, so a width of 900 has to come from a sizeDelta of 260 in x.
    // The height offset of 30 must survive this.
    rt->SetWidth(900.0f);
    EXPECT_FLOAT_EQ(rt->width(), 900.0f);
    EXPECT_FLOAT_EQ(rt->height(), 30.0f);
    EXPECT_EQ(rt->anchorMin(), glm::vec2(0.25f, 0.5f));
}

// UI objects' world positions are screen pixels; moving the transform (a tween or shake) moves
// the element.
TEST_F(RectLayoutTest, TransformMirrorsTheLayoutAndTransformWritesMoveTheElement) {
    GameObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->scaleFactor = 2.0f;
    Image* image = MakeElement(canvas, "Box", Rect{50, 40, 10, 10});
    auto* rt = image->gameObject()->GetComponent<RectTransform>();
    Step();
    const glm::vec3 world = image->transform().position();
    EXPECT_NEAR(world.x, 100.0f, 1e-3f);  // pivot (bottom-left) in pixels
    EXPECT_NEAR(world.y, 80.0f, 1e-3f);

    // Writes the world position as a tween would. The anchored position has to follow at once,
    // without a frame, and the downward -6 pixels become -3 units.
    image->transform().SetPosition(world + glm::vec3(10, -6, 0));
    EXPECT_NEAR(rt->anchoredPosition().x, 55.0f, 1e-3f);  // 10 pixels = 5 canvas units
    EXPECT_NEAR(rt->anchoredPosition().y, 37.0f, 1e-3f);
    Step();
    // After a layout pass the element stays where the transform put it: 55 units * 2 = 110 pixels.
    // If the write had not reached anchoredPosition, layout would pull it back to 100.
    EXPECT_NEAR(rt->ScreenRect().x, 110.0f, 1e-3f);
    EXPECT_NEAR(image->transform().position().x, 110.0f, 1e-3f);

    rt->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(image->transform().position().x, 0.0f, 1e-3f);  // in step before the next pass
}

}  // namespace
