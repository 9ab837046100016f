/*
 * Moves the content's anchoredPosition in answer to drags, inertia, edge limits and normalized
 * positions. ComputeBounds brings view and content into the space of the content's parent, and the
 * other steps work on those bounds. Drag handlers place the content directly, while UpdateScroll
 * measures the speed during a drag and carries the motion on after release. UpdateScroll also
 * notifies listeners, so a move made elsewhere is reported at its next call.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Resistance when dragged past the edge: the overshoot grows ever more slowly.
float RubberDelta(float overStretching, float viewSize) {
    // Avoids dividing by a view of zero size.
    if (viewSize <= 0.0f) return 0.0f;
    // The result stays below viewSize: an overshoot of 100 in a view of 200 gives about 43.
    const float magnitude = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -magnitude : magnitude;
}

// Critically damped spring toward `target` (the common smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of e to the power -x, which keeps the damping stable over long
    // frames.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target, or started on it without falling short; the value
    // then lands on the target and the speed becomes zero.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// The inverse of UiFrame::ToScreen. Both scale components must be nonzero, which ComputeBounds
// checks first.
Rect ToSpace(const UiFrame& space, const Rect& screen) {
    const glm::vec2 a = (screen.min() - space.offset) / space.scale;
    const glm::vec2 b = (screen.max() - space.offset) / space.scale;
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

bool ScrollRect::ComputeBounds(Bounds& out) const {
    const RectTransform* c = content.Get();
    if (!c) return false;
    const RectTransform* v = viewport.Get();
    // Without a viewport the scroll rect's own rectangle is the view.
    if (!v) v = gameObject()->GetComponent<RectTransform>();
    const GameObject* contentParent = c->gameObject()->parent();
    if (!v || !contentParent) return false;
    // anchoredPosition is measured in this space, so differences between these bounds can be added
    // to it directly.
    const UiFrame space = RectTransform::FrameOf(*contentParent);
    if (space.scale.x == 0.0f || space.scale.y == 0.0f) return false;
    out.pixelsPerUnit = glm::abs(space.scale);
    out.view = ToSpace(space, v->ScreenRect());
    out.content = ToSpace(space, c->ScreenRect());
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const glm::vec2 pivot = c->pivot();
    if (out.content.width < out.view.width) {
        // A view of 200 and content of 120 with pivot 0.5 move the left edge back by 40, so the
        // pivot itself stays in place. The hidden size then comes out as zero rather than
        // negative.
        out.content.x -= (out.view.width - out.content.width) * pivot.x;
        out.content.width = out.view.width;
    }
    if (out.content.height < out.view.height) {
        out.content.y -= (out.view.height - out.content.height) * pivot.y;
        out.content.height = out.view.height;
    }
    return true;
}

// Returns the correction that closes a gap between content and view after moving the content by
// delta. With the view at 0 to 200 and content at 0 to 500, a delta of 30 leaves a gap at the low
// edge and gives -30.
glm::vec2 ScrollRect::CalculateOffset(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const glm::vec2 min = b.content.min() + delta;
    const glm::vec2 max = b.content.max() + delta;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        if (min[i] > b.view.min()[i]) offset[i] = b.view.min()[i] - min[i];
        else if (max[i] < b.view.max()[i]) offset[i] = b.view.max()[i] - max[i];
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 current = c->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!ComputeBounds(b)) return glm::vec2(0.0f);
    glm::vec2 result(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float hidden = b.content.size()[i] - b.view.size()[i];
        if (hidden <= 0.0f) {
            result[i] = b.view.min()[i] > b.content.min()[i] ? 1.0f : 0.0f;
            continue;
        }
        // 0 shows the left or bottom end, 1 the other: content from -75 to 425 behind a view of 0
        // to 200 hides 300, so the result is 0.25.
        result[i] = (b.view.min()[i] - b.content.min()[i]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Bounds b;
    RectTransform* c = content.Get();
    if (!c || !ComputeBounds(b)) return;
    const float hidden = b.content.size()[axis] - b.view.size()[axis];
    // Solves the formula of normalizedPosition for the content's low edge: 0.25 of 300 hidden
    // units puts it 75 below the view's. The value is not clamped.
    const float wantedMin = b.view.min()[axis] - value * hidden;
    const float delta = wantedMin - b.content.min()[axis];
    if (std::abs(delta) <= 0.001f) return;
    glm::vec2 position = c->anchoredPosition();
    position[axis] += delta;
    c->SetAnchoredPosition(position);
    // Stops leftover inertia from carrying the content away from the position just set.
    velocity_[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const RectTransform* c = content.Get();
    // The first pointer owns the drag; others are ignored until it ends.
    if (!c || dragging_) return;
    dragging_ = true;
    dragPointer_ = event.pointerId;
    pointerStart_ = event.position;
    contentStart_ = c->anchoredPosition();
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || event.pointerId != dragPointer_) return;
    Bounds b;
    const RectTransform* c = content.Get();
    if (!c || !ComputeBounds(b)) return;
    const glm::vec2 current = c->anchoredPosition();
    // Measured from the start of the drag rather than summed up per event, so the content returns
    // to its place when the pointer does. Dividing turns screen pixels into layout units.
    glm::vec2 position = contentStart_ + (event.position - pointerStart_) / b.pixelsPerUnit;
    // The bounds describe the content where it is now, so only the remaining move is passed on.
    const glm::vec2 offset = CalculateOffset(b, position - current);
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        // The offset has already pulled the content back to the edge; subtracting the damped part
        // lets it overshoot by that much.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentPosition(position);
}

// The velocity is kept, since UpdateScroll continues from it.
void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (event.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::OnDisable() {
    // A drag still marked as active would make OnBeginDrag refuse the next one.
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::UpdateScroll(float realSeconds) {
    RectTransform* c = content.Get();
    Bounds b;
    if (!c || !ComputeBounds(b)) return;
    const float dt = realSeconds;
    const glm::vec2 offset = CalculateOffset(b, glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == ScrollMovement::Elastic && offset[i] != 0.0f) {
                float speed = velocity_[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                // Speeds below one unit per second count as rest, so the motion comes to an end.
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[i] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame length:
                // 0.25 leaves half after half a second.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0.0f;
            }
        }
        // Checks the proposed position, not the current one, so the content does not pass the edge
        // even for one frame.
        if (movementType == ScrollMovement::Clamped) position += CalculateOffset(b, position - c->anchoredPosition());
        SetContentPosition(position);
    }
    const glm::vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        const glm::vec2 newVelocity = (now - previousPosition_) / dt;
        // Smooths the measured speed: a frame of 0.02 s counts for a fifth, and one of 0.1 s or
        // more replaces the old value.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    previousPosition_ = now;
    hasPrevious_ = true;

    // The first call only records the position. Later calls notify on a change, and the position
    // is stored before Invoke, so a move made by a listener is reported next time.
    if (hasNotified_ && now == notifiedPosition_) return;
    const bool first = !hasNotified_;
    notifiedPosition_ = now;
    hasNotified_ = true;
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
