#pragma once

namespace engine {

// The engine clock. Game time advances by frame time x time scale; at time scale 0 frame time is
// exactly 0. Inside physics-step callbacks DeltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    [[nodiscard]] float DeltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    [[nodiscard]] float FixedDeltaTime() const { return kFixedStep; }
    // Game seconds since launch.
    [[nodiscard]] double Now() const { return time_; }
    // Real seconds since launch (sum of unscaled frame times).
    [[nodiscard]] double UnscaledNow() const { return unscaledTime_; }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    // Any value >= 0 (negative values clamp to 0); governs the next time advance.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    [[nodiscard]] long long FrameCount() const { return frameCount_; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    [[nodiscard]] bool InFixedStep() const { return inFixedStep_; }

    // Engine side: start a frame of `realSeconds` (clamped to kMaxFrameSeconds).
    void BeginFrame(float realSeconds);
    void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }
    // Fixed steps due this frame (consumes the accumulator).
    [[nodiscard]] int TakeFixedSteps();

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float timeScale_ = 1.0f;
    long long frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

}  // namespace engine
