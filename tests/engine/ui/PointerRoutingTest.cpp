/*
 * Checks which element receives pointer down, up and click, and when the pointer counts as being
 * over the UI. Elements carry a PointerProbe that appends each notification to one shared trace,
 * and the tests compare that trace with the expected sequence. Press, Move and Release each queue
 * an event and run a frame, so the trace is complete when they return. Queueing events directly on
 * input_ puts several into the same frame.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The static list outlives each test, so SetUp clears it. Tests also clear it between steps when
// they compare the whole sequence.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Records the pointer notifications its object receives as "<object>.<event>".
class PointerProbe : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Reflect(TypeBuilder<PointerProbe>&) {}
    void OnPointerDown(const PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }

private:
    // The pointer id is part of the entry, for example "Left.down#1", so that a test with two
    // fingers can tell whose event reached which object.
    void Record(const char* what, const PointerEventData& e) {
        Trace().push_back(gameObject()->name() + "." + what + "#" + std::to_string(e.pointerId));
    }
};

class PointerRoutingTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<PointerProbe>("PointerProbe");
        Trace().clear();
        canvas_ = MakeCanvas();
    }
    // Adds a probe to the image, so the element handles its own presses. MakeElement alone gives
    // an image without a handler, whose presses go to an ancestor.
    Image* Element(const std::string& name, Rect r, GameObject* parent = nullptr) {
        Image* image = MakeElement(parent ? parent : canvas_, name, r);
        image->gameObject()->AddComponent<PointerProbe>();
        return image;
    }
    GameObject* canvas_ = nullptr;
};

// The press point (100, 100) lies in both Back and Front. Front is the later sibling and so is on
// top. A release over the pressed element gives up first and then click.
TEST_F(PointerRoutingTest, PressGoesToTheTopMostLiveRaycastTarget) {
    Element("Back", {0, 0, 200, 200});
    Image* front = Element("Front", {50, 50, 100, 100});
    Element("Elsewhere", {500, 500, 10, 10});
    Press(1, 100, 100);
    Release(1, 100, 100);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Front.down#1", "Front.up#1", "Front.click#1"}));

    struct Case {
        const char* label;
        // A plain function pointer is enough, since lambdas without captures convert to it.
        void (*hide)(Image&);
    };
    const Case cases[] = {
        {"hidden object", [](Image& i) { i.gameObject()->SetActive(false); }},
        {"graphic disabled", [](Image& i) { i.SetEnabled(false); }},
        {"not a raycast target", [](Image& i) { i.raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        c.hide(*front);
        Trace().clear();
        Press(1, 100, 100);
        Release(1, 100, 100);
        EXPECT_EQ(Trace(), (std::vector<std::string>{"Back.down#1", "Back.up#1", "Back.click#1"})) << c.label;
        // Undoes all three ways of hiding, whichever one was used, so that the next case starts
        // with a Front that can be hit.
        front->gameObject()->SetActive(true);
        front->SetEnabled(true);
        front->raycastTarget = true;
    }
}

TEST_F(PointerRoutingTest, HigherSortOrderCanvasIsOnTopAndPressesBubbleToHandlers) {
    GameObject* overlay = MakeCanvas("Overlay", 5);
    // A later canvas with a lower sort order draws below.
    GameObject* under = MakeCanvas("Under", -1);
    Element("OnOverlay", {0, 0, 100, 100}, overlay);
    Element("OnUnder", {0, 0, 100, 100}, under);
    Element("OnDefault", {0, 0, 100, 100});
    Press(1, 10, 10);
    Release(1, 10, 10);
    // All three elements cover the point, and the canvas with order 5 wins over orders 0 and -1.
    // Only the first entry is checked, so the up and click that follow do not matter here.
    EXPECT_EQ(Trace().front(), "OnOverlay.down#1");

    // A plain child image has no handler: its press goes to the nearest ancestor that has one.
    Trace().clear();
    overlay->SetActive(false);
    // Made after OnDefault on the same canvas, so its child lies above OnDefault. The panel has no
    // graphic of its own: the Label image is what gets hit, and the probe on Parent takes the
    // press.
    GameObject* parent = MakePanel(canvas_, "Parent");
    parent->AddComponent<PointerProbe>();
    MakeElement(parent, "Label", Rect{0, 0, 50, 50});
    Press(2, 10, 10);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Parent.down#2"}));
}

TEST_F(PointerRoutingTest, CanvasGroupsAndMasksDecideWhatTakesInput) {
    Element("Back", {0, 0, 400, 400});
    GameObject* faded = MakePanel(canvas_, "Faded");
    auto* group = faded->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;  // invisible still blocks
    Element("InGroup", {0, 0, 100, 100}, faded);
    Press(1, 10, 10);
    EXPECT_EQ(Trace().back(), "InGroup.down#1");
    Release(1, 10, 10);

    // The group now lets pointers through to what lies behind it, so the same point reaches Back
    // although InGroup is still active.
    group->blocksRaycasts = false;
    Press(2, 10, 10);
    EXPECT_EQ(Trace().back(), "Back.down#2");
    Release(2, 10, 10);

    // Outside a mask, a child is neither hit nor drawn.
    Image* viewport = MakeElement(canvas_, "Viewport", Rect{200, 200, 50, 50});
    // The viewport is the last sibling and would otherwise take the press itself. Switched off as
    // a target, it still clips its child, so the two presses below test only the mask.
    viewport->raycastTarget = false;
    viewport->gameObject()->AddComponent<RectMask>();
    Element("Clipped", {0, 0, 150, 150}, viewport->gameObject());
    // Clipped covers 200 to 350 on both axes but the viewport only 200 to 250. The point 300 is
    // therefore cut off, while 210 lies inside both.
    Press(3, 300, 300);  // inside Clipped, outside the viewport
    EXPECT_EQ(Trace().back(), "Back.down#3");
    Release(3, 300, 300);
    Press(4, 210, 210);
    EXPECT_EQ(Trace().back(), "Clipped.down#4");
}

TEST_F(PointerRoutingTest, ReleaseGoesOnlyToAnElementStillLive) {
    Image* held = Element("Held", {0, 0, 100, 100});
    Press(1, 10, 10);
    held->gameObject()->SetActive(false);
    Step();
    // The pressed object went inactive in between, so it gets neither up nor click, and nothing
    // else receives them in its place.
    Release(1, 10, 10);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Held.down#1"}));

    // Released away from the element: up, but no click.
    held->gameObject()->SetActive(true);
    Trace().clear();
    Press(1, 10, 10);
    Move(1, 500, 500);
    Release(1, 500, 500);
    // Up follows the element that was pressed, wherever the pointer is by then. Click also needs
    // the release to be over that element.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Held.down#1", "Held.up#1"}));
}

TEST_F(PointerRoutingTest, EachFingerGoesToTheElementItPressed) {
    Element("Left", {0, 0, 100, 100});
    Element("Right", {1000, 0, 100, 100});
    // Both presses are queued before one Step, so a single frame has to handle two pointers and
    // keep a pressed element for each.
    input_->PushPointerDown(1, 10, 10);
    input_->PushPointerDown(2, 1010, 10);
    Step();
    input_->PushPointerMove(1, 1010, 20);  // finger 1 slides over Right
    input_->PushPointerUp(2, 1010, 10);
    Step();
    Release(1, 1010, 20);
    // Finger 1 is released over Right, yet its up goes to Left, with no click for either element.
    // Finger 2 stayed on Right and completes a click there.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Left.down#1", "Right.down#2", "Right.up#2", "Right.click#2", "Left.up#1"}));
}

TEST_F(PointerRoutingTest, OverUiFollowsThePrimaryPointer) {
    Element("Box", {0, 0, 100, 100});
    EXPECT_FALSE(ui_->IsPointerOverUI());  // no pointer yet
    Move(InputSystem::kMousePointer, 50, 50);
    EXPECT_TRUE(ui_->IsPointerOverUI());
    // A touch becomes the primary pointer while it is down.
    Press(7, 600, 600);
    EXPECT_FALSE(ui_->IsPointerOverUI());
    // Asking for a pointer by id is independent of which one is primary: the mouse still rests at
    // (50, 50) inside Box while the touch is outside it.
    EXPECT_TRUE(ui_->IsPointerOverUI(InputSystem::kMousePointer));
    Release(7, 600, 600);
    Step();
    // With the touch gone, the call without an id is answered for the mouse again.
    EXPECT_TRUE(ui_->IsPointerOverUI());
}

TEST_F(PointerRoutingTest, PointerInputRunsAtTimeScaleZero) {
    Element("Box", {0, 0, 100, 100});
    // Stopping game time must not stop the UI, or a paused game could not be resumed with a
    // button.
    Eng().time().SetTimeScale(0.0f);
    Press(1, 10, 10);
    Release(1, 10, 10);
    EXPECT_EQ(Trace().back(), "Box.click#1");
}

}  // namespace
