/*
 * Start opens a measuring window, and each Update adds one sample until the countdown runs out,
 * when the mean is shown and the sums start again from zero.
 */
#include "game/core/FPPS.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace game {

void FPPS::Reflect(engine::TypeBuilder<FPPS>& type) { type.Field("updateInterval", &FPPS::updateInterval); }

void FPPS::Start() {
    if (!gameObject()->GetComponent<engine::Text>()) {
        engine::Log::Warning("FramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    engine::Log::Info("FPS called");
    engine().time().SetTargetFrameRate(60);
    timeLeft_ = updateInterval;
}

void FPPS::Update() {
    const float frameTime = time().DeltaTime();
    // At time scale 0 the frame time is exactly 0; such a frame would put a not-a-number into
    // the mean for good.
    if (frameTime <= 0.0f) return;
    timeLeft_ -= frameTime;
    // Multiplying by the time scale keeps slow motion from inflating the rate: at scale 0.5, a
    // frame time of 1/120 s gives 0.5 * 120 = 60.
    accum_ += time().TimeScale() / frameTime;
    ++frames_;
    if (timeLeft_ > 0.0f) return;

    char text[64];
    // frames_ was incremented just above, so the divisor is at least 1.
    std::snprintf(text, sizeof(text), "FPS = %.2f", static_cast<double>(accum_ / static_cast<float>(frames_)));
    if (auto* display = gameObject()->GetComponent<engine::Text>()) display->SetText(text);
    timeLeft_ = updateInterval;
    accum_ = 0.0f;
    frames_ = 0;
}

}  // namespace game
