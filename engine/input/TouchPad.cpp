/*
 * Turns the holding finger's motion into a drag that counts only for the input sample in which it
 * arrived. OnFingerMoved adds to it and stamps the sample. FrameDrag returns it only while that
 * stamp is current, so a resting finger reads zero without a reset in every frame.
 */
#include "engine/input/TouchPad.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void TouchPad::Reflect(TypeBuilder<TouchPad>&) {}

uint64_t TouchPad::CurrentSample() const {
    const InputSystem* in = input();
    return in ? in->SampleCount() : 0;
}

void TouchPad::OnFingerPressed(glm::vec2 screenPoint) {
    lastPoint_ = screenPoint;
    drag_ = glm::vec2(0.0f);
}

void TouchPad::OnFingerMoved(glm::vec2 screenPoint) {
    const uint64_t sample = CurrentSample();
    // The first move of a new sample discards the old drag; further moves in the same sample add
    // up.
    if (sample != dragSample_) {
        drag_ = glm::vec2(0.0f);
        dragSample_ = sample;
    }
    glm::vec2 scale(1.0f);
    if (const RectTransform* rt = gameObject()->GetComponent<RectTransform>()) scale = glm::abs(rt->Frame().scale);
    // Avoids dividing by zero. At scale 2, a 10 pixel move counts as 5.
    if (scale.x == 0.0f || scale.y == 0.0f) scale = glm::vec2(1.0f);
    drag_ += (screenPoint - lastPoint_) / scale;
    lastPoint_ = screenPoint;
}

void TouchPad::OnFingerReleased() { drag_ = glm::vec2(0.0f); }

glm::vec2 TouchPad::FrameDrag() const {
    if (!IsLive() || !IsHeld() || dragSample_ != CurrentSample()) return glm::vec2(0.0f);
    return drag_;
}

float TouchPad::GetAxis(std::string_view axisName) const {
    if (axisName == "Horizontal") return FrameDrag().x;
    if (axisName == "Vertical") return FrameDrag().y;
    return 0.0f;
}

}  // namespace engine
