#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {

// A simple procedural walk for character models: every frame it measures how fast its object
// moves over the ground and drives the limbs of the ModelRenderers below it (legs and arms
// swing, a stride per `strideLength` metres, wider when running), and reads the sibling
// Animator's state to lift the arms: raised high while screaming, reaching forward while
// attacking. The bob, sway and lean come from the Animator's own pose clips; without a model
// cache nothing draws the limbs and this only writes numbers.
class ProceduralGait final : public Component {
public:
    float strideLength = 1.1f;     // metres per full stride (two steps)
    float walkSwing = 0.8f;        // limb swing at walking speed
    float runSwing = 1.0f;         // and at `runSpeed` or faster
    float walkSpeed = 1.0f;        // m/s
    float runSpeed = 3.0f;         // m/s
    std::string screamState = "Scream";
    std::string attackState = "Attack";
    float screamLift = 0.3f;       // arms raised (1 = straight up; the mesh has no bones, so a
    float attackLift = 0.4f;       // little goes a long way) and reaching forward
    bool fourLegs = false;         // an animal: the four legs trot, nothing lifts

    static void Reflect(TypeBuilder<ProceduralGait>& type);

    void Start() override;
    void LateUpdate() override;

    // What LateUpdate computed last (for tests and tools).
    [[nodiscard]] float swing() const { return swing_; }
    [[nodiscard]] float phase() const { return phase_; }
    [[nodiscard]] float lift() const { return lift_; }

private:
    glm::vec3 last_{0.0f};
    bool hasLast_ = false;
    float speed_ = 0.0f;
    float swing_ = 0.0f;
    float phase_ = 0.0f;
    float lift_ = 0.0f;
};

}  // namespace engine
