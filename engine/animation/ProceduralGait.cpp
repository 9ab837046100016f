/*
 * Turns the object's movement between frames into limb swing, stride phase and arm lift.
 * LateUpdate smooths the measured speed, derives swing and phase from it and the distance covered,
 * takes the lift from the Animator, then hands all three to the renderers. The smoothed values
 * carry over from frame to frame, so changes ease in.
 */
#include "engine/animation/ProceduralGait.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/ModelRenderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kStill = 0.15f;  // m/s below which the limbs come to rest

// Moves `value` toward `target` with a time constant of `seconds`.
float Approach(float value, float target, float dt, float seconds) {
    // The exponential makes the easing independent of frame rate: when dt equals `seconds`, about
    // 63% of the gap closes, however that time is split into frames.
    return value + (target - value) * (1.0f - std::exp(-dt / seconds));
}

}  // namespace

void ProceduralGait::Reflect(TypeBuilder<ProceduralGait>& type) {
    type.Field("strideLength", &ProceduralGait::strideLength)
        .Field("walkSwing", &ProceduralGait::walkSwing)
        .Field("runSwing", &ProceduralGait::runSwing)
        .Field("walkSpeed", &ProceduralGait::walkSpeed)
        .Field("runSpeed", &ProceduralGait::runSpeed)
        .Field("screamState", &ProceduralGait::screamState)
        .Field("attackState", &ProceduralGait::attackState)
        .Field("screamLift", &ProceduralGait::screamLift)
        .Field("attackLift", &ProceduralGait::attackLift)
        .Field("fourLegs", &ProceduralGait::fourLegs);
}

void ProceduralGait::Start() {
    // Without this the first step would be measured from the origin.
    last_ = transform().position();
    hasLast_ = true;
}

void ProceduralGait::LateUpdate() {
    const float dt = time().DeltaTime();
    const glm::vec3 now = transform().position();
    if (!hasLast_) {
        last_ = now;
        hasLast_ = true;
    }
    // Returning before last_ is updated also avoids dividing by zero below; movement made
    // meanwhile counts in the next running frame.
    if (dt <= 0.0f) {
        return;  // paused: the pose holds
    }
    const glm::vec3 step = now - last_;
    last_ = now;
    // A jump (a teleport, a revive) is not a stride.
    const float distance = std::min(glm::length(glm::vec2(step.x, step.z)), 10.0f * dt);
    // The cap limits the measured speed to 10 m/s: a 50 m jump in a 0.02 s frame counts as 0.2 m.
    speed_ = Approach(speed_, distance / dt, dt, 0.12f);

    float target = 0.0f;
    if (speed_ > kStill) {
        // With the defaults, 2 m/s gives t = 0.5 and a swing of 0.9; at 0.3 m/s the second factor
        // halves 0.8 to 0.4.
        const float t = glm::clamp((speed_ - walkSpeed) / std::max(runSpeed - walkSpeed, 1e-3f), 0.0f, 1.0f);
        target = glm::mix(walkSwing, runSwing, t) * glm::clamp(speed_ / std::max(0.6f * walkSpeed, 1e-3f), 0.0f, 1.0f);
    }
    swing_ = Approach(swing_, target, dt, 0.15f);
    phase_ = std::fmod(phase_ + kTwoPi * distance / std::max(strideLength, 0.05f), kTwoPi);
    // At rest the legs settle straight rather than freezing mid-stride.
    if (speed_ <= kStill) {
        // Eases to the nearest multiple of pi: a phase of 2.0 rounds to 1 and settles at pi.
        phase_ = Approach(phase_, std::round(phase_ / 3.14159265f) * 3.14159265f, dt, 0.2f);
    }

    float liftTarget = 0.0f;
    const Animator* animator = fourLegs ? nullptr : gameObject()->GetComponent<Animator>();
    if (animator != nullptr) {
        // The scream wins if both states match, and an empty name switches its lift off.
        if (!screamState.empty() && animator->IsInState(screamState)) {
            liftTarget = screamLift;
        } else if (!attackState.empty() && animator->IsInState(attackState)) {
            liftTarget = attackLift;
        }
    }
    lift_ = Approach(lift_, liftTarget, dt, 0.12f);

    for (ModelRenderer* renderer : gameObject()->GetComponentsInChildren<ModelRenderer>(true)) {
        renderer->limbSwing = swing_;
        renderer->limbPhase = phase_;
        renderer->armLift = lift_;
        renderer->fourLegs = fourLegs;
    }
}

}  // namespace engine
