/*
 * Moves a focus among the UI's buttons for gamepad and keyboard play. OnInput works in a fixed
 * order: it lets go of the previous press, drops the focus if a pointer was used last, moves it by
 * the direction keys, gives an open popup one, and then presses the focused button. Candidates
 * decides which buttons count, and both Nearest and CycleWithin choose from its result. OnGui
 * draws four bars around the object that focused_ refers to.
 */
#include "engine/ui/UiFocus.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawCommand.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kRingWidth = 4.0f;
const Color kRingColor{1.0f, 0.82f, 0.25f, 1.0f};

// A key and the step it stands for, y up as in screen space: "pad down" is (0, -1).
struct Direction {
    const char* key;
    int dx;
    int dy;
};
constexpr Direction kDirections[] = {{"pad up", 0, 1}, {"pad down", 0, -1}, {"pad left", -1, 0}, {"pad right", 1, 0}};

}  // namespace

void UiFocus::OnAdded(Engine& engine) { engine_ = &engine; }

GameObject* UiFocus::Focused() const { return focused_.Get(); }

void UiFocus::SetFocus(GameObject* object) { focused_ = object; }

bool UiFocus::SubmittedThisFrame() const { return engine_ && submittedFrame_ == engine_->time().FrameCount(); }

// Empty before OnAdded or without a UiSystem. The list is worked out afresh at each call, so a
// button covered or disabled since the last call drops out.
std::vector<GameObject*> UiFocus::Candidates() const {
    std::vector<GameObject*> out;
    const auto* ui = engine_ ? engine_->GetModule<UiSystem>() : nullptr;
    if (!ui) return out;
    for (Button* button : engine_->scene().FindObjectsOfType<Button>())
        if (button->IsLive() && button->interactable() && VirtualPress::Reaches(*ui, *button->gameObject()))
            out.push_back(button->gameObject());
    return out;
}

bool UiFocus::PopupOpen() const {
    const auto* ui = engine_ ? engine_->GetModule<UiSystem>() : nullptr;
    if (!ui) return false;
    for (GameObject* hit = ui->Raycast(ui->ScreenSize() * 0.5f); hit; hit = hit->parent())
        if (hit->GetComponent<VirtualControl>()) return false;
    // The loop above ends with `hit` null, so a second raycast tells a real hit from an empty
    // centre.
    return ui->Raycast(ui->ScreenSize() * 0.5f) != nullptr;
}

// Dereferences engine_, and the UiSystem too when `from` is null; OnInput checks both before
// calling.
GameObject* UiFocus::Nearest(GameObject* from, int dx, int dy) const {
    const std::vector<GameObject*> candidates = Candidates();
    const auto* ui = engine_->GetModule<UiSystem>();
    const glm::vec2 origin = from ? VirtualPress::CenterOf(*from) : ui->ScreenSize() * 0.5f;
    // First the buttons within a cone of the direction (up to about 63 degrees off it), then any
    // on that side.
    for (const float cone : {2.0f, std::numeric_limits<float>::max()}) {
        GameObject* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (GameObject* candidate : candidates) {
            if (candidate == from) continue;
            const glm::vec2 d = VirtualPress::CenterOf(*candidate) - origin;
            float score = 0.0f;
            if (dx == 0 && dy == 0) {
                score = std::hypot(d.x, d.y);
            } else {
                // Splits the offset into distance along the direction and distance to the side of
                // it. Going right, an offset of (100, 30) scores 100 + 2 * 30 = 160 and loses to
                // (150, 0) with 150, so a straight line beats a shorter slanted one.
                const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
                const float across = std::abs(d.x * static_cast<float>(dy) - d.y * static_cast<float>(dx));
                if (along <= 1.0f || across > along * cone) continue;
                score = along + 2.0f * across;
            }
            if (score < bestScore) {
                bestScore = score;
                best = candidate;
            }
        }
        // With no direction nothing is filtered by the cone, so a second pass would find the same
        // result.
        if (best || (dx == 0 && dy == 0)) return best;
    }
    return nullptr;
}

void UiFocus::OnInput() {
    auto* input = engine_ ? engine_->GetModule<InputSystem>() : nullptr;
    const auto* ui = engine_ ? engine_->GetModule<UiSystem>() : nullptr;
    if (!input || !ui) return;
    input->Sample();
    // Comes before the pointer check, so it also runs in a frame that drops the focus and returns
    // early.
    press_.Release(*input);
    if (input->LastDevice() == InputDevice::Pointer) {
        focused_ = nullptr;
        return;
    }
    GameObject* focused = focused_.Get();
    if (focused && !VirtualPress::Reaches(*ui, *focused)) focused = nullptr;
    for (const Direction& d : kDirections) {
        if (!input->GetKeyDown(d.key)) continue;
        // Without a focus, the first direction key picks the button nearest the screen's centre,
        // whichever way it points. Two keys in one frame act in turn, the second starting from the
        // first one's result.
        GameObject* next = focused ? Nearest(focused, d.dx, d.dy) : Nearest(nullptr, 0, 0);
        if (next) focused = next;
    }
    if (!focused && input->LastDevice() == InputDevice::Gamepad && PopupOpen()) focused = Nearest(nullptr, 0, 0);
    focused_ = focused;
    const bool submit = input->GetKeyDown(kSubmitButton) || input->GetKeyDown(kSubmitKey);
    if (focused && submit && press_.Press(*ui, *input, *focused)) submittedFrame_ = engine_->time().FrameCount();
}

void UiFocus::CycleWithin(const GameObject& group, int direction) {
    std::vector<GameObject*> inside;
    for (GameObject* candidate : Candidates())
        for (const GameObject* at = candidate; at; at = at->parent())
            if (at == &group) {
                inside.push_back(candidate);
                break;
            }
    if (inside.empty()) return;
    std::sort(inside.begin(), inside.end(), [](GameObject* a, GameObject* b) {
        return VirtualPress::CenterOf(*a).x < VirtualPress::CenterOf(*b).x;
    });
    const auto at = std::find(inside.begin(), inside.end(), focused_.Get());
    const int count = static_cast<int>(inside.size());
    int next = direction >= 0 ? 0 : count - 1;
    // Adding count before the second remainder keeps the index in range: from 0 going back among
    // 3, -1 % 3 is -1, then 2.
    if (at != inside.end()) next = ((static_cast<int>(at - inside.begin()) + (direction >= 0 ? 1 : -1)) % count + count) % count;
    focused_ = inside[static_cast<std::size_t>(next)];
}

void UiFocus::OnGui() {
    GameObject* focused = focused_.Get();
    auto* ui = engine_ ? engine_->GetModule<UiSystem>() : nullptr;
    if (!focused || !ui || !focused->activeInHierarchy()) return;
    const RectTransform* rt = focused->GetComponent<RectTransform>();
    const Rect r = (rt ? rt->Frame() : RectTransform::FrameOf(*focused)).ScreenRect();
    // GUI rectangles: origin top-left, y down.
    const float top = ui->ScreenSize().y - (r.y + r.height);
    const float w = kRingWidth;
    // The top and bottom bars are longer by one ring width at each end and so cover the corners;
    // the side bars span the height alone.
    const Rect sides[] = {{r.x - w, top - w, r.width + 2 * w, w},
                          {r.x - w, top + r.height, r.width + 2 * w, w},
                          {r.x - w, top, w, r.height},
                          {r.x + r.width, top, w, r.height}};
    for (const Rect& side : sides) {
        UiDrawCommand command;
        command.rect = side;
        command.color = kRingColor;
        ui->AddGuiCommand(command);
    }
}

}  // namespace engine
