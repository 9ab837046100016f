#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec2.hpp>

namespace engine {

template <class T>
class TypeBuilder;
class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// A scroll view: dragging inside it moves `content` within `viewport` (its own rectangle when
// unset) along the enabled axes; after a release the content coasts (inertia) and, for Elastic,
// springs back inside the viewport. All motion runs on real time in the UI layout pass.
// onValueChanged (normalised position) fires in the layout pass whenever the content's position
// changed since the previous pass, whether by drag, inertia, spring or code.
class ScrollRect final : public Component, public DragHandler {
public:
    static void Reflect(TypeBuilder<ScrollRect>& type);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;        // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<glm::vec2> onValueChanged;

    // 0..1 on each axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    [[nodiscard]] glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Content units per second.
    [[nodiscard]] glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnDisable() override;

    // Layout pass: motion for `realSeconds`, then the change notification.
    void UpdateScroll(float realSeconds);

private:
    // The viewport and the content (grown to at least the viewport's size) in the content's
    // parent space, plus screen pixels per unit there.
    struct Bounds {
        Rect view;
        Rect content;
        glm::vec2 pixelsPerUnit{1.0f};
    };
    [[nodiscard]] bool ComputeBounds(Bounds& out) const;
    // How far content moved by `delta` lies outside the view (what would bring it back).
    [[nodiscard]] glm::vec2 CalculateOffset(const Bounds& b, glm::vec2 delta) const;
    void SetNormalizedAxis(int axis, float value);
    void SetContentPosition(glm::vec2 position);

    bool dragging_ = false;
    int dragPointer_ = -1;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
    glm::vec2 notifiedPosition_{0.0f};
    bool hasNotified_ = false;
};

}  // namespace engine
