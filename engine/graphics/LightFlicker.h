#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"

#include <vector>

namespace engine {

class Light;
class MeshRenderer;

// Flame-like flicker: every frame the Light on its object, and the emissive colour of every
// renderer in `glowing`, are scaled by a factor that wanders smoothly (three beating sines with
// random phases) between 1 - amount and 1 around the values they had when it started. Game time:
// it stands still while the game is paused.
class LightFlicker final : public Component {
public:
    static void Reflect(TypeBuilder<LightFlicker>& type);

    float amount = 0.4f;  // 0..1, depth of the flicker
    float speed = 1.0f;   // 1 = a lively fire
    std::vector<Handle<MeshRenderer>> glowing;

    void Start() override;
    void Update() override;

    // The factor at game time T (1 - amount .. 1).
    [[nodiscard]] float FactorAt(double t) const;

private:
    float baseIntensity_ = 1.0f;
    std::vector<Color> baseEmissive_;
    float phase_[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace engine
