#include "engine/render/ResolutionScale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSmoothing = 0.15f;   // weight of the newest frame in the average
constexpr float kDown = 0.9f;         // a step down (pixels drawn fall by a fifth)
constexpr float kUp = 1.05f;
constexpr float kOver = 1.0f;         // average above budget * kOver: step down
constexpr float kRoom = 0.7f;         // below budget * kRoom: step up (a step up costs ~10% more)
constexpr int kWaitDown = 8;
constexpr int kWaitUp = 30;

}  // namespace

ResolutionScale::ResolutionScale(float budgetSeconds, float minimum)
    : budget_(std::max(budgetSeconds, 1e-4f)), minimum_(std::clamp(minimum, 0.1f, 1.0f)) {}

float ResolutionScale::Update(float frameSeconds) {
    if (fixed_ || !std::isfinite(frameSeconds) || frameSeconds < 0.0f) {
        return scale_;
    }
    // A stall (loading, a dragged window) says nothing about the drawing cost.
    frameSeconds = std::min(frameSeconds, 4.0f * budget_);
    average_ = average_ <= 0.0f ? frameSeconds : average_ + kSmoothing * (frameSeconds - average_);
    if (wait_ > 0) {
        --wait_;
        return scale_;
    }
    if (average_ > budget_ * kOver && scale_ > minimum_) {
        scale_ = std::max(minimum_, scale_ * kDown);
        wait_ = kWaitDown;
    } else if (average_ < budget_ * kRoom && scale_ < 1.0f) {
        scale_ = std::min(1.0f, scale_ * kUp);
        wait_ = kWaitUp;
    }
    return scale_;
}

void ResolutionScale::Fix(float scale) {
    scale_ = std::clamp(scale, minimum_, 1.0f);
    fixed_ = true;
}

void ResolutionScale::Adapt() {
    fixed_ = false;
    wait_ = 0;
}

}  // namespace engine
