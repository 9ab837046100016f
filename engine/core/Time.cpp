#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = timeScale_ == 0.0f ? 0.0f : realSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += realSeconds;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    // A small tolerance keeps 1/50 s frames from drifting into an extra or a missing step.
    constexpr double kEpsilon = 1e-7;
    int steps = 0;
    while (fixedAccumulator_ + kEpsilon >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    return steps;
}

}  // namespace engine
