/*
 * Checks that keys and pad buttons can work the on-screen buttons, either through a ButtonShortcut
 * bound to an action or through the focus that UiFocus moves around. The fixture adds the focus
 * module and a canvas, and binds two actions to keys. Tests push raw key events into the input
 * system, step some frames and then read click counters, pointer counts or the focused object.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFocus.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts presses and releases routed to its object (a hold button, like sprint).
class HoldTarget : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // Nothing to expose, but the type registry's Add below takes a type with a Reflect function.
    static void Reflect(TypeBuilder<HoldTarget>&) {}
    int downs = 0;
    int ups = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
};

class ShortcutAndFocus : public testing_support::UiFixture {
protected:
    void SetUp() override {
        // The base set-up creates input_ and the UI module, so it has to run before anything here
        // uses them.
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<HoldTarget>("HoldTarget");
        focus_ = &Eng().AddModule(std::make_unique<UiFocus>());
        canvas_ = MakeCanvas();
        input_->SetActionKeys("Interact", {"e", "pad a"});
        input_->SetActionKeys("Sprint", {"left shift"});
    }
    // The listener keeps the pointer, so the counter must outlive every frame in which the button
    // can be clicked.
    Button* MakeButton(const std::string& name, Rect r, int* clicks) {
        Button* button = MakeElement(canvas_, name, r)->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    void Key(const std::string& key, int frames = 3) {
        // Both events are queued before any frame runs; the frames after them give the press time
        // to reach the button and come back as a click.
        input_->PushKeyDown(key);
        input_->PushKeyUp(key);
        Step(frames);
    }

    UiFocus* focus_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(ShortcutAndFocus, AShortcutTapsItsButtonOnlyWhenATapWouldReachIt) {
    int clicks = 0;
    Button* button = MakeButton("Interact", Rect{100, 100, 120, 80}, &clicks);
    button->gameObject()->AddComponent<ButtonShortcut>()->action = "Interact";
    Step();
    Key("e");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Key("e");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    // A popup over it takes the tap, so the shortcut does nothing.
    GameObject* popup = MakeElement(canvas_, "Popup", Rect{0, 0, 1280, 720})->gameObject();
    Step();
    Key("e");
    EXPECT_EQ(clicks, 1);
    popup->SetActive(false);
    Key("e");
    // Exactly 2: the presses refused while the button was disabled or covered were dropped, not
    // saved for later.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ShortcutAndFocus, AHoldShortcutPressesWhileItsKeyIsHeld) {
    GameObject* sprint = MakeElement(canvas_, "Sprint", Rect{900, 100, 150, 150})->gameObject();
    auto* target = sprint->AddComponent<HoldTarget>();
    auto* shortcut = sprint->AddComponent<ButtonShortcut>();
    shortcut->action = "Sprint";
    shortcut->hold = true;
    Step();
    input_->PushKeyDown("left shift");
    Step(10);
    // Ten frames with the key down still count as one press, so holding doesn't repeat it.
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 0);
    input_->PushKeyUp("left shift");
    Step(3);
    EXPECT_EQ(target->ups, 1);
}

TEST_F(ShortcutAndFocus, TheDpadMovesTheFocusToTheNearestButtonThatWayAndAPressesIt) {
    int left = 0, right = 0, below = 0;
    Button* a = MakeButton("Left", Rect{100, 400, 100, 60}, &left);
    Button* b = MakeButton("Right", Rect{500, 410, 100, 60}, &right);
    Button* c = MakeButton("Below", Rect{120, 100, 100, 60}, &below);
    Step();
    EXPECT_EQ(focus_->Focused(), nullptr);  // no popup: the focus waits for the d-pad
    Key("pad left", 1);
    ASSERT_NE(focus_->Focused(), nullptr);
    // The first d-pad press only has to bring up some focus, so the start is set by hand to make
    // the next moves predictable.
    focus_->SetFocus(a->gameObject());
    Key("pad right", 1);
    EXPECT_EQ(focus_->Focused(), b->gameObject());
    Key("pad down", 1);
    // Left is also lower than Right, but its centre is only 10 down and 400 across, while Below is
    // 310 down and 380 across.
    EXPECT_EQ(focus_->Focused(), c->gameObject());
    Key("pad a", 4);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(left + right, 0);
    // Enter presses it too; a tap with a finger hides the focus.
    Key("return", 4);
    EXPECT_EQ(below, 2);
    // No button reaches up to y = 700, so this tap lands on none of them.
    Press(1, 640, 700);
    Release(1, 640, 700);
    EXPECT_EQ(focus_->Focused(), nullptr);
}

TEST_F(ShortcutAndFocus, CyclingWithinAGroupGoesLeftToRightAndWraps) {
    int clicks = 0;
    GameObject* tray = MakePanel(canvas_, "Tray");
    std::vector<GameObject*> slots;
    for (int i = 0; i < 3; ++i) {
        // x is 600, 500 and 400 for i = 0, 1 and 2, the reverse of creation order, so cycling must
        // follow the position on screen.
        Button* slot = MakeElement(tray, "Slot" + std::to_string(i), Rect{400.0f + 100.0f * (2 - i), 20, 80, 80})
                           ->gameObject()
                           ->AddComponent<Button>();
        slot->onClick.AddListener([&clicks] { ++clicks; });
        slots.push_back(slot->gameObject());
    }
    int outside = 0;
    // Further left than any slot, so a cycle that ignored the tray would land here first.
    MakeButton("Outside", Rect{100, 400, 100, 60}, &outside);
    input_->PushKeyDown("pad x");  // a pad in use
    input_->PushKeyUp("pad x");
    Step(2);
    focus_->CycleWithin(*tray, +1);
    EXPECT_EQ(focus_->Focused(), slots[2]);  // the leftmost
    focus_->CycleWithin(*tray, +1);
    EXPECT_EQ(focus_->Focused(), slots[1]);
    focus_->CycleWithin(*tray, -1);
    focus_->CycleWithin(*tray, -1);
    EXPECT_EQ(focus_->Focused(), slots[0]);  // wrapped to the rightmost
    Step();
    EXPECT_EQ(focus_->Focused(), slots[0]);
}

}  // namespace
