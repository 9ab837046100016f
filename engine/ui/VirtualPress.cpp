/*
 * Turns a press of a UI element into pointer events pushed to the input system, once a raycast
 * shows the element can be hit; held_ and at_ pair a down with its up.
 */
#include "engine/ui/VirtualPress.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Shared by the instances; ids count up and are not handed back.
int gNextPointer = InputSystem::kVirtualPointerBase;

}  // namespace

VirtualPress::VirtualPress() : pointer_(gNextPointer++) {}

glm::vec2 VirtualPress::CenterOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const UiFrame frame = rt ? rt->Frame() : RectTransform::FrameOf(object);
    return frame.ScreenRect().center();
}

bool VirtualPress::Reaches(const UiSystem& ui, const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // The hit may be a child, such as a label inside a button, so the walk climbs through its
    // parents.
    for (const GameObject* hit = ui.Raycast(CenterOf(object)); hit; hit = hit->parent())
        if (hit == &object) return true;
    return false;
}

bool VirtualPress::Press(const UiSystem& ui, InputSystem& input, const GameObject& object) {
    if (held_ || !Reaches(ui, object)) return false;
    at_ = CenterOf(object);
    input.PushPointerDown(pointer_, at_.x, at_.y);
    held_ = true;
    return true;
}

void VirtualPress::Release(InputSystem& input) {
    if (!held_) return;
    // Uses the stored point, so the up matches the down even if the element has moved since.
    input.PushPointerUp(pointer_, at_.x, at_.y);
    held_ = false;
}

bool VirtualPress::Tap(const UiSystem& ui, InputSystem& input, const GameObject& object) {
    if (!Press(ui, input, object)) return false;
    Release(input);
    return true;
}

}  // namespace engine
