#pragma once

#include "engine/input/VirtualControl.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

template <class T>
class TypeBuilder;

// The look pad. Axes "Horizontal" / "Vertical" read how far the holding finger dragged on that
// axis since the previous frame, in the pad's own units (screen pixels divided by the pad's
// screen scale, i.e. canvas units), positive right and up; 0 while the finger rests or is up.
class TouchPad final : public VirtualControl {
public:
    static void Reflect(TypeBuilder<TouchPad>& type);

    [[nodiscard]] float GetAxis(std::string_view axisName) const override;
    [[nodiscard]] glm::vec2 FrameDrag() const;

protected:
    void OnFingerPressed(glm::vec2 screenPoint) override;
    void OnFingerMoved(glm::vec2 screenPoint) override;
    void OnFingerReleased() override;

private:
    [[nodiscard]] uint64_t CurrentSample() const;

    glm::vec2 lastPoint_{0.0f};
    glm::vec2 drag_{0.0f};
    uint64_t dragSample_ = 0;  // the input sample the drag belongs to
};

}  // namespace engine
