/*
 * Checks where horizontal and vertical layout groups put their children, in screen pixels with y
 * going up. Each test builds the same panel through MakeGroup, adjusts the group if it needs to,
 * runs a frame with Step and then compares screen rectangles. The Step must come first, because
 * the children all start at the panel's corner.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;

namespace {

class LayoutGroupTest : public testing_support::UiFixture {
protected:
    // A 400 x 200 panel at (100, 100) with three children of different sizes.
    template <class G>
    G* MakeGroup() {
        Image* panel = MakeElement(MakeCanvas(), "Panel", Rect{100, 100, 400, 200});
        auto* group = panel->gameObject()->AddComponent<G>();
        group->padding = glm::vec4(10, 0, 5, 0);  // left, right, top, bottom
        group->spacing = 4;
        const glm::vec2 sizes[] = {{50, 20}, {30, 40}, {60, 10}};
        for (int i = 0; i < 3; ++i) children_.push_back(MakeElement(panel->gameObject(), "Child", Rect{0, 0, sizes[i].x, sizes[i].y})->gameObject());
        return group;
    }
    Rect RectOf(int i) const { return children_[i]->GetComponent<RectTransform>()->ScreenRect(); }
    // In creation order, so RectOf(i) means the same child whatever order the group lays them out
    // in.
    std::vector<GameObject*> children_;
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenInOrderFromTheTopLeft) {
    MakeGroup<HorizontalLayoutGroup>();
    Step();
    // Panel top is y = 300; the top padding is 5.
    EXPECT_EQ(RectOf(0), (Rect{110, 275, 50, 20}));
    // x is 110 + 50 + 4 = 164; the top edge stays at 300 - 5 = 295, so a height of 40 gives y =
    // 255.
    EXPECT_EQ(RectOf(1), (Rect{164, 255, 30, 40}));
    EXPECT_EQ(RectOf(2), (Rect{198, 285, 60, 10}));

    children_[1]->SetActive(false);  // inactive children take no place
    Step();
    EXPECT_EQ(RectOf(2).x, 164.0f);
}

TEST_F(LayoutGroupTest, ReverseArrangementPlacesTheLastChildFirst) {
    MakeGroup<HorizontalLayoutGroup>()->reverseArrangement = true;
    Step();
    // x runs 110, then 110 + 60 + 4 = 174, then 174 + 30 + 4 = 208.
    EXPECT_EQ(RectOf(2), (Rect{110, 285, 60, 10}));
    EXPECT_EQ(RectOf(1), (Rect{174, 255, 30, 40}));
    EXPECT_EQ(RectOf(0), (Rect{208, 275, 50, 20}));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksDownwardsAndAlignsAcross) {
    auto* group = MakeGroup<VerticalLayoutGroup>();
    group->childAlignment = Alignment::UpperCenter;
    Step();
    EXPECT_EQ(RectOf(0), (Rect{280, 275, 50, 20}));  // centred in the 390 after the left padding
    // The centre line is x = 110 + 390 / 2 = 305, so a width of 30 starts at 290; y is 275 - 4 -
    // 40 = 231.
    EXPECT_EQ(RectOf(1), (Rect{290, 231, 30, 40}));
    EXPECT_EQ(RectOf(2), (Rect{275, 217, 60, 10}));
}

TEST_F(LayoutGroupTest, SwitchingTheGroupOffAndOnForcesAFreshLayout) {
    auto* group = MakeGroup<HorizontalLayoutGroup>();
    Step();
    auto* moved = children_[0]->GetComponent<RectTransform>();
    // 110 + 300 = 410 must survive two frames, which shows that the group doesn't place its
    // children again every frame.
    moved->SetAnchoredPosition(moved->anchoredPosition() + glm::vec2(300, 0));
    Step(2);
    EXPECT_EQ(RectOf(0).x, 410.0f) << "nothing the group depends on changed";

    group->SetEnabled(false);
    Step();
    group->SetEnabled(true);
    Step();
    EXPECT_EQ(RectOf(0).x, 110.0f);

    // A new child is placed at the end.
    children_.push_back(MakeElement(group->gameObject(), "Late", Rect{0, 0, 10, 10})->gameObject());
    Step();
    EXPECT_EQ(RectOf(3).x, 262.0f);
}

}  // namespace
