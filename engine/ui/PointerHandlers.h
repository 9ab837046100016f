#pragma once

#include <glm/vec2.hpp>

namespace engine {

// What a UI pointer notification carries. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // where the pointer is now
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 delta{0.0f};          // motion since the previous notification of this pointer
    bool dragging = false;
};

// Interfaces a component implements (next to Component) to receive pointer notifications. The UI
// sends each notification to the live components of the nearest object, from the element under
// the pointer up through its ancestors, that implement the interface.

// The pointer went down on the element.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// The pointer that went down on the element was released (anywhere). Not sent when the element
// stopped being live while held.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Press and release on the same element, without a drag in between handled elsewhere.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A drag: begins once the pressed pointer moved past the drag threshold (or at its first motion
// when UsesDragThreshold is false), then every motion, then the end at release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) {}
    virtual void OnEndDrag(const PointerEventData& event) {}
    [[nodiscard]] virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace engine
