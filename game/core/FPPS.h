#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Frames-per-second read-out on the on-screen Text of its object. Over each window of
// updateInterval game seconds it averages time scale / frame time and then shows
// "FPS = " + the mean with two decimals. Frames with a frame time of 0 (time scale 0) are left
// out of the mean, and the window does not advance on them.
class FPPS final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FPPS>& type);

    float updateInterval = 0.5f;

    // Without a Text on its object it logs a warning and switches itself off; otherwise it sets
    // the target frame rate to 60 and opens the first window.
    void Start() override;
    void Update() override;

private:
    float accum_ = 0.0f;
    int frames_ = 0;
    float timeLeft_ = 0.0f;
};

}  // namespace game
