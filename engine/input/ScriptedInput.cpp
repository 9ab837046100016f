/*
 * Plays the part of fingers and keys by pushing events into InputSystem, so scripted input takes
 * the same path as real input. The stick is driven directly and its finger stays down between
 * calls, while Look, Tap and Key queue actions that Step advances together, one stage per call.
 * Step is meant to run once per frame, since each stage should land in its own sample. Each
 * gesture takes a new finger id, so gestures can overlap.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

bool RectCentre(const GameObject& object, glm::vec2& out) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return false;
    out = rt->ScreenRect().center();
    return true;
}

}  // namespace

ScriptedInput::ScriptedInput(Engine& engine) : engine_(engine) {}

InputSystem* ScriptedInput::Input() const {
    InputSystem* input = engine_.GetModule<InputSystem>();
    if (!input) Log::Warning("scripted input: no InputSystem module");
    return input;
}

// Can be called repeatedly to steer, as the finger stays down. With radius 80, x = 0.5 puts it 40
// pixels right of the centre.
void ScriptedInput::HoldStick(Joystick& stick, float x, float y) {
    InputSystem* input = Input();
    if (!input) return;
    const glm::vec2 centre = stick.CenterOnScreen();
    const glm::vec2 target = centre + glm::vec2(x, y) * stick.RadiusOnScreen();
    // The finger still belongs to another stick, or to one that no longer exists, so it is lifted
    // before a new one is pressed.
    if (stickFinger_ >= 0 && stick_.Get() != &stick) {
        input->PushPointerUp(stickFinger_, target.x, target.y);
        stickFinger_ = -1;
    }
    if (x == 0.0f && y == 0.0f) {
        if (stickFinger_ >= 0) input->PushPointerUp(stickFinger_, centre.x, centre.y);
        stickFinger_ = -1;
        stick_.Reset();
        return;
    }
    if (stickFinger_ < 0) {
        stickFinger_ = nextFinger_++;
        stick_ = Handle<Joystick>(&stick);
        // The press lands on the centre, inside the rectangle, where a full deflection would lie
        // at its edge. The move that follows fits in the same batch, so the deflection shows at
        // the next sample.
        input->PushPointerDown(stickFinger_, centre.x, centre.y);
    }
    input->PushPointerMove(stickFinger_, target.x, target.y);
}

void ScriptedInput::ReleaseStick() {
    if (stickFinger_ < 0) return;
    if (InputSystem* input = Input()) {
        const Joystick* stick = stick_.Get();
        // Even if the stick is gone the finger must be lifted, or InputSystem would go on treating
        // it as held; the position then matters little.
        const glm::vec2 at = stick ? stick->CenterOnScreen() : glm::vec2(0.0f);
        input->PushPointerUp(stickFinger_, at.x, at.y);
    }
    stickFinger_ = -1;
    stick_.Reset();
}

void ScriptedInput::Look(TouchPad& pad, float dx, float dy, float seconds) {
    Action action;
    action.kind = Kind::Look;
    action.finger = nextFinger_++;
    // The centre is taken now, so the drag keeps its start point even if the pad moves before the
    // action ends.
    if (!RectCentre(*pad.gameObject(), action.start)) {
        Log::Warning("scripted input: look pad " + pad.gameObject()->Path() + " has no RectTransform");
        return;
    }
    action.drag = glm::vec2(dx, dy);
    // Negative durations become 0, which makes the whole drag a single move.
    action.seconds = std::max(0.0f, seconds);
    actions_.push_back(action);
}

void ScriptedInput::Tap(GameObject& uiObject) {
    Action action;
    action.kind = Kind::Tap;
    action.finger = nextFinger_++;
    if (!RectCentre(uiObject, action.start)) {
        Log::Warning("scripted input: cannot tap " + uiObject.Path() + ": it has no RectTransform");
        return;
    }
    // Only a warning: the tap is still sent to the place where the object lies.
    if (!uiObject.activeInHierarchy()) Log::Warning("scripted input: tapping " + uiObject.Path() + ", which is hidden");
    actions_.push_back(action);
}

void ScriptedInput::Key(const std::string& name) {
    Action action;
    action.kind = Kind::Key;
    action.key = name;
    actions_.push_back(action);
}

void ScriptedInput::StepAction(Action& action, float realSeconds) {
    InputSystem* input = Input();
    if (!input) {
        // Marking the action done lets Step drop it, so Busy does not stay true forever.
        action.done = true;
        return;
    }
    // Takes the count before raising it: 0 is the press, later values are the stages after it.
    const int frame = action.frame++;
    switch (action.kind) {
    case Kind::Key:
        if (frame == 0) {
            input->PushKeyDown(action.key);
        } else {
            input->PushKeyUp(action.key);
            action.done = true;
        }
        break;
    case Kind::Tap:
        if (frame == 0) {
            input->PushPointerDown(action.finger, action.start.x, action.start.y);
        } else {
            input->PushPointerUp(action.finger, action.start.x, action.start.y);
            action.done = true;
        }
        break;
    case Kind::Look: {
        if (frame == 0) {
            input->PushPointerDown(action.finger, action.start.x, action.start.y);
            break;
        }
        // The lift waits one step after the last move, so a sample sees the full drag with the
        // finger still down.
        if (action.moved) {
            const glm::vec2 end = action.start + action.drag;
            input->PushPointerUp(action.finger, end.x, end.y);
            action.done = true;
            break;
        }
        action.elapsed += realSeconds;
        // A duration of 0 goes straight to the end without a division. For 0.5 seconds in steps of
        // 0.25, the calls are press, half way, end, lift.
        const float t = action.seconds > 0.0f ? std::min(1.0f, action.elapsed / action.seconds) : 1.0f;
        const glm::vec2 point = action.start + action.drag * t;
        input->PushPointerMove(action.finger, point.x, point.y);
        action.moved = t >= 1.0f;
        break;
    }
    }
}

void ScriptedInput::Step(float realSeconds) {
    for (Action& action : actions_) StepAction(action, realSeconds);
    // Finished actions are removed after the loop, so the list does not change while it is walked.
    std::erase_if(actions_, [](const Action& a) { return a.done; });
}

// A held stick is not a queued action and does not count as busy.
bool ScriptedInput::Busy() const { return !actions_.empty(); }

}  // namespace engine
