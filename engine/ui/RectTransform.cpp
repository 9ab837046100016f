/*
 * Computes the frames of UI elements by walking from the root object down, and keeps each
 * element's transform and anchoredPosition in agreement. Frames are worked out afresh on each
 * request, not cached. The shared state is the last synced local position: a transform that
 * differs from it was moved from outside, and that motion is folded into anchoredPosition before
 * the value is read or replaced.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

struct FrameResult {
    UiFrame frame;
    bool underCanvas = false;
};

glm::vec2 ScreenSizeFor(const GameObject& object) {
    if (const UiSystem* ui = object.scene().engine().GetModule<UiSystem>()) return ui->ScreenSize();
    return UiSystem::kDefaultScreenSize;
}

// Recurses to the root first, so each level starts from its parent's finished frame.
FrameResult Compute(const GameObject& object) {
    FrameResult result;
    const GameObject* parent = object.parent();
    if (parent) {
        result = Compute(*parent);
    } else {
        const glm::vec2 screen = ScreenSizeFor(object);
        result.frame.rect = Rect{0.0f, 0.0f, screen.x, screen.y};
        result.frame.pivotPoint = result.frame.rect.center();
    }
    // Only the topmost canvas on the path resets the frame; underCanvas makes a nested one fall
    // through to its RectTransform.
    if (!result.underCanvas) {
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            result.frame = canvas->RootFrame(ScreenSizeFor(object));
            result.underCanvas = true;
            return result;
        }
    }
    // A root object without a canvas keeps the plain screen frame, even if it has a RectTransform.
    if (!parent) return result;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) result.frame = rt->ChildFrame(result.frame);
    return result;
}

}  // namespace

Rect UiFrame::ToScreen(const Rect& r) const {
    const glm::vec2 a = ToScreen(r.min());
    const glm::vec2 b = ToScreen(r.max());
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

// If the last sync left x at 10 and a script set it to 15, anchoredPosition grows by 5. It is
// const so that getters can call it, which is why the fields it changes are mutable. Before the
// first sync there is nothing to compare with.
void RectTransform::FoldTransformWrites() const {
    if (!synced_ || !gameObject()) return;
    const glm::vec3 now = transform().localPosition();
    if (now == syncedLocal_) return;
    anchoredPosition_ += glm::vec2(now.x - syncedLocal_.x, now.y - syncedLocal_.y);
    syncedLocal_ = now;
}

glm::vec2 RectTransform::anchoredPosition() const {
    FoldTransformWrites();
    return anchoredPosition_;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Must come before the delta is taken: otherwise a pending script move would stay in the
    // transform but be missing from anchoredPosition.
    FoldTransformWrites();
    const glm::vec2 delta = value - anchoredPosition_;
    anchoredPosition_ = value;
    if (!synced_ || (delta.x == 0.0f && delta.y == 0.0f)) return;
    // Keep the mirrored transform in step at once, so reads before the next layout pass agree.
    const glm::vec3 local = transform().localPosition() + glm::vec3(delta, 0.0f);
    transform().SetLocalPosition(local);
    syncedLocal_ = local;
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent) const {
    const Rect& p = parent.rect;
    const glm::vec2 aMin = p.min() + anchorMin_ * p.size();
    const glm::vec2 aMax = p.min() + anchorMax_ * p.size();
    const glm::vec2 size = (aMax - aMin) + sizeDelta_;
    // In an 800 x 600 parent at the origin, centred anchors and pivot with an anchoredPosition of
    // (20, 0) put the pivot at (420, 300); size 100 then gives a rectangle from (370, 250).
    const glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot_ + anchoredPosition();
    const glm::vec3 localScale = transform().localScale();
    const glm::vec2 s(localScale.x, localScale.y);
    UiFrame frame;
    frame.rect = Rect{pivotPoint.x - pivot_.x * size.x, pivotPoint.y - pivot_.y * size.y, size.x, size.y};
    frame.pivotPoint = pivotPoint;
    // Keeps the pivot fixed on screen under scaling: pivot x 420 with scale 2 adds an offset of
    // -420, and -420 + 2 * 420 is 420 again.
    frame.offset = parent.offset + parent.scale * (pivotPoint - s * pivotPoint);
    frame.scale = parent.scale * s;
    return frame;
}

UiFrame RectTransform::FrameOf(const GameObject& object) { return Compute(object).frame; }

UiFrame RectTransform::Frame() const { return FrameOf(*gameObject()); }

void RectTransform::SetSizeAlong(int axis, float value) {
    const GameObject* parent = gameObject()->parent();
    const float parentSize = parent ? FrameOf(*parent).rect.size()[axis] : 0.0f;
    // The anchors already supply part of the size: a width of 300 in a parent 400 wide with
    // anchors 0 to 1 needs a sizeDelta of -100.
    sizeDelta_[axis] = value - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
}

void RectTransform::SetWidth(float width) { SetSizeAlong(0, width); }
void RectTransform::SetHeight(float height) { SetSizeAlong(1, height); }

void RectTransform::SyncTransform(glm::vec2 localPosition) {
    // Picks up an outside move before the transform is overwritten, or that move would be lost.
    FoldTransformWrites();
    const glm::vec3 current = transform().localPosition();
    // Layout is flat, so the transform's own z is kept.
    const glm::vec3 target(localPosition, current.z);
    if (target != current) transform().SetLocalPosition(target);
    syncedLocal_ = target;
    synced_ = true;
}

}  // namespace engine
