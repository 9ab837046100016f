/*
 * Scales a light's intensity and the emissive colours of listed renderers by a smooth factor of
 * game time. Start records the unscaled values and picks random phases; Update multiplies those
 * records, not the current values, so the scaling does not build up from frame to frame.
 */
#include "engine/graphics/LightFlicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LightFlicker::Reflect(TypeBuilder<LightFlicker>& type) {
    type.Field("amount", &LightFlicker::amount).Field("speed", &LightFlicker::speed).Field("glowing", &LightFlicker::glowing);
}

void LightFlicker::Start() {
    if (Light* light = gameObject()->GetComponent<Light>()) baseIntensity_ = light->intensity;
    baseEmissive_.clear();
    // A null handle still gets a black entry, so that index i means the same renderer in both
    // lists.
    for (const auto& handle : glowing) baseEmissive_.push_back(handle.Get() ? handle.Get()->emissive : Color::Black());
    for (float& phase : phase_) phase = Random::Range(0.0f, 6.2831853f);
}

float LightFlicker::FactorAt(double t) const {
    const double s = t * static_cast<double>(speed);
    // Incommensurate frequencies never line up into a visible beat.
    const double wave = 0.5 * std::sin(s * 7.3 + phase_[0]) + 0.3 * std::sin(s * 13.1 + phase_[1]) +
                        0.2 * std::sin(s * 23.7 + phase_[2]);
    // The weights 0.5, 0.3 and 0.2 sum to 1, so wave stays within -1..1.
    const float unit = static_cast<float>(0.5 + 0.5 * wave);  // 0..1
    const float depth = std::clamp(amount, 0.0f, 1.0f);
    // With amount 0.4, unit 0 gives 0.6 and unit 1 gives 1.
    return 1.0f - depth + depth * unit;
}

void LightFlicker::Update() {
    const float factor = FactorAt(time().Now());
    if (Light* light = gameObject()->GetComponent<Light>()) light->intensity = baseIntensity_ * factor;
    for (std::size_t i = 0; i < glowing.size() && i < baseEmissive_.size(); ++i) {
        MeshRenderer* renderer = glowing[i].Get();
        if (!renderer) continue;
        const Color& base = baseEmissive_[i];
        renderer->emissive = Color{base.r * factor, base.g * factor, base.b * factor, base.a};
    }
}

}  // namespace engine
