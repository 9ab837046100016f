#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

template <class T>
class TypeBuilder;

// Where an element lies: its rectangle in its own layout space (canvas units) and how that
// space maps to screen pixels: screen = offset + scale * point.
struct UiFrame {
    Rect rect;
    glm::vec2 pivotPoint{0.0f};  // the element's pivot in its layout space
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 p) const { return offset + scale * p; }
    [[nodiscard]] Rect ToScreen(const Rect& r) const;
    [[nodiscard]] Rect ScreenRect() const { return ToScreen(rect); }
};

// The layout rectangle of a UI element, relative to its parent's rectangle (the canvas for a
// top-level element): anchors are fractions of the parent rectangle (0, 0 bottom-left), the
// pivot a fraction of its own; anchoredPosition places the pivot relative to the anchors and
// sizeDelta adds to the anchors' span. The object's local scale scales it about its pivot. Units
// are canvas units (screen pixels on a canvas with scale 1).
//
// The object's transform mirrors the layout (world position = screen pixels of the pivot): the
// UI layout pass writes it, and a script or tween that moves the transform moves the element
// (the motion is folded into anchoredPosition).
class RectTransform final : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& type);

    [[nodiscard]] glm::vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] glm::vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] glm::vec2 pivot() const { return pivot_; }
    [[nodiscard]] glm::vec2 anchoredPosition() const;
    [[nodiscard]] glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value) { anchorMin_ = value; }
    void SetAnchorMax(glm::vec2 value) { anchorMax_ = value; }
    // Both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value) { pivot_ = value; }
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value) { sizeDelta_ = value; }

    // Laid out now from the current values of it and its parents.
    [[nodiscard]] UiFrame Frame() const;
    [[nodiscard]] Rect ScreenRect() const { return Frame().ScreenRect(); }
    // Current size in canvas units (before its own scale).
    [[nodiscard]] glm::vec2 size() const { return Frame().rect.size(); }
    [[nodiscard]] float width() const { return size().x; }
    [[nodiscard]] float height() const { return size().y; }
    // Sets the width (height) keeping the anchors and the other side.
    void SetWidth(float width);
    void SetHeight(float height);

    // Layout side. The frame of a child laid out in `parent`'s frame.
    [[nodiscard]] UiFrame ChildFrame(const UiFrame& parent) const;
    // The frame an object's children are laid out in (its own, or its parent's when it has no
    // RectTransform; the screen or canvas at the top).
    [[nodiscard]] static UiFrame FrameOf(const GameObject& object);
    // Writes the transform's local position (pivot relative to the parent's pivot).
    void SyncTransform(glm::vec2 localPosition);

private:
    void FoldTransformWrites() const;
    void SetSizeAlong(int axis, float value);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    mutable glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    mutable glm::vec3 syncedLocal_{0.0f};
    mutable bool synced_ = false;
};

}  // namespace engine
