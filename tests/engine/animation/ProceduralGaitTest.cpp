/*
 * Tests how ground movement turns into limb motion on a drawn model. The fixture moves a walker
 * frame by frame; the gait derives swing and phase from that movement, reads the Scream state from
 * the Animator on the same object, and writes the result to the ModelRenderer on the child. The
 * tests compare the gait's values with those that reach the renderer.
 */
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/ProceduralGait.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/ModelRenderer.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace engine;

namespace {

// Two states that follow one bool in both directions, so a test switches Scream on or off by
// setting the parameter. Neither state has a clip.
const char* kController = R"({
  "parameters": [{ "name": "Scream", "type": "bool" }],
  "defaultState": "Idle",
  "states": [{ "name": "Idle" }, { "name": "Scream" }],
  "transitions": [
    { "from": "Idle", "to": "Scream", "conditions": [{ "parameter": "Scream", "mode": "true" }] },
    { "from": "Scream", "to": "Idle", "conditions": [{ "parameter": "Scream", "mode": "false" }] }
  ]
})";

// A walker with the gait and an Animator on it, and the drawn model one level below.
class ProceduralGaitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAnimationTypes(TypeRegistry::Instance());
        auto& system = Eng().AddModule(std::make_unique<AnimatorSystem>("content"));
        // Added from memory, so the controller needs no file in the content folder.
        ASSERT_TRUE(system.library().Add("GaitTest", nlohmann::json::parse(kController)));
        walker_ = World().CreateGameObject("Walker");
        animator_ = walker_->AddComponent<Animator>();
        ASSERT_TRUE(animator_->SetController("GaitTest"));
        gait_ = walker_->AddComponent<ProceduralGait>();
        GameObject* model = World().CreateGameObject("Model");
        model->SetParent(walker_, false);
        renderer_ = model->AddComponent<ModelRenderer>();
        Step();
    }
    // Moves the walker along x at `speed` m/s for `seconds`.
    void Walk(float speed, float seconds) {
        // Rounded, not truncated: a quotient such as 29.9999 must give 30 frames, or the walk
        // would be a frame short.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            // The position changes before the step, so each frame sees exactly one frame's worth
            // of movement.
            glm::vec3 p = walker_->transform().localPosition();
            p.x += speed * kFrame;
            walker_->transform().SetLocalPosition(p);
            Step();
        }
    }

    GameObject* walker_ = nullptr;
    Animator* animator_ = nullptr;
    ProceduralGait* gait_ = nullptr;
    ModelRenderer* renderer_ = nullptr;
};

TEST_F(ProceduralGaitTest, LimbsSwingWithGroundSpeedAndSettleAtRest) {
    Walk(0.0f, 0.5f);
    EXPECT_EQ(renderer_->limbSwing, 0.0f) << "standing still";

    // One stride per strideLength metres; a run swings wider than a walk.
    const float phaseBefore = gait_->phase();
    Walk(gait_->walkSpeed, 1.0f);
    EXPECT_NEAR(gait_->swing(), gait_->walkSwing, 0.05f);
    // In one second the walker covers walkSpeed metres, which is walkSpeed / strideLength strides
    // of 2 pi each. fmod wraps the sum into one turn; a distance of 2.5 strides, for example,
    // moves the phase on by half a turn.
    const float expected = std::fmod(phaseBefore + 6.2831853f * gait_->walkSpeed / gait_->strideLength, 6.2831853f);
    EXPECT_NEAR(gait_->phase(), expected, 0.05f);
    EXPECT_EQ(renderer_->limbSwing, gait_->swing()) << "the model below is driven";
    EXPECT_EQ(renderer_->limbPhase, gait_->phase());
    // Half as fast again as a run, yet the swing has to stay at runSwing: it is capped there.
    Walk(gait_->runSpeed * 1.5f, 1.0f);
    EXPECT_NEAR(gait_->swing(), gait_->runSwing, 0.05f);

    // A teleport is not a stride; stopping brings the limbs to rest, legs straight.
    const float phaseAtJump = gait_->phase();
    walker_->transform().SetLocalPosition(walker_->transform().localPosition() + glm::vec3(50, 0, 0));
    Step();
    // remainder gives the shortest signed angle, so crossing the wrap does not look like a jump:
    // from 6.2 to 0.1 is about 0.18, not 6.1. The bound is loose because the stride under way may
    // still move on a little.
    EXPECT_LT(std::abs(std::remainder(gait_->phase() - phaseAtJump, 6.2831853f)), 1.0f);
    Walk(0.0f, 2.0f);
    EXPECT_LT(gait_->swing(), 0.01f);
    // Measured against pi, not 2 pi, because the legs are straight at both half-stride points,
    // phase 0 and phase pi.
    EXPECT_LT(std::abs(std::remainder(gait_->phase(), 3.14159265f)), 0.05f);
}

TEST_F(ProceduralGaitTest, ScreamRaisesABipedsArmsButNotAFourLeggedWalkers) {
    animator_->SetBool("Scream", true);
    // Stands still for a second, so the lift has time to reach its full value.
    Walk(0.0f, 1.0f);
    ASSERT_TRUE(animator_->IsInState("Scream"));
    EXPECT_NEAR(renderer_->armLift, gait_->screamLift, 0.01f);
    EXPECT_FALSE(renderer_->fourLegs);

    // Scream stays on, so the arms coming down below can only be due to fourLegs.
    gait_->fourLegs = true;
    Walk(1.0f, 1.0f);
    EXPECT_TRUE(renderer_->fourLegs) << "the model is told to trot";
    EXPECT_LT(renderer_->armLift, 0.01f) << "an animal has no arms to raise";
    EXPECT_GT(renderer_->limbSwing, 0.5f);
}

}  // namespace
