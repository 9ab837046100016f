#include "game/player/CameraFollowExample.h"

#include "game/GameTypes.h"
#include "tests/game/PlayerTestControls.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace {

using engine::GameObject;
using game::CameraFollowExample;
using testing_support::AxisControl;

constexpr float kDt = testing_support::EngineFixture::kFrame;

// A camera rig whose child camera carries the look component, and a pad the test drags.
class LookPadScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::Scene& scene = World();
        GameObject* padObject = scene.CreateDetached("Pad");
        pad_ = padObject->AddComponent<AxisControl>();
        rig_ = scene.CreateDetached("Rig");
        GameObject* camera = scene.CreateDetached("Camera", rig_);
        look_ = camera->AddComponent<CameraFollowExample>();
        look_->RotateJoystick = pad_;
        scene.AttachLoaded({padObject, rig_});
        Step();
    }
    glm::vec3 RigEuler() const { return rig_->transform().eulerAngles(); }

    AxisControl* pad_ = nullptr;
    GameObject* rig_ = nullptr;
    CameraFollowExample* look_ = nullptr;
};

void ExpectEuler(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(engine::math::DeltaAngle(actual.x, expected.x), 0.0f, 1e-2f) << "x " << actual.x;
    EXPECT_NEAR(engine::math::DeltaAngle(actual.y, expected.y), 0.0f, 1e-2f) << "y " << actual.y;
    EXPECT_NEAR(engine::math::DeltaAngle(actual.z, expected.z), 0.0f, 1e-2f) << "z " << actual.z;
}

TEST_F(LookPadScene, TurnsTheRigOnlyBetweenFingerDownAndFingerUp) {
    pad_->axes = {3, 2};
    Step(3);
    ExpectEuler(RigEuler(), {0, 0, 0});
    EXPECT_FALSE(look_->isFingerDown);

    pad_->PressFinger();
    EXPECT_TRUE(look_->isFingerDown);
    Step();
    // Yaw right by h x 500 x dt, pitch up (x read back below 360) by v x 150 x dt.
    ExpectEuler(RigEuler(), {360.0f - 2 * 150 * kDt, 3 * 500 * kDt, 0});

    pad_->LiftFinger();
    EXPECT_FALSE(look_->isFingerDown);
    const glm::vec3 held = RigEuler();
    Step(3);
    ExpectEuler(RigEuler(), held);
}

TEST_F(LookPadScene, PitchIsClampedTo40DegreesDownAndUpKeepingTheYaw) {
    struct Case {
        float startPitch;
        float vertical;  // pad input for one frame: 1 unit = 2.5 degrees of pitch up
        float expectedPitch;
    };
    const Case cases[] = {
        {38, -2, 40},     // dragged 5 degrees further down
        {10, -20, 40},    // far past the limit
        {322, 2, 320},    // 5 degrees further up
        {350, 20, 320},   // far past the limit
        {30, -2, 35},     // inside the range: untouched
        {330, 2, 325},
    };
    pad_->PressFinger();
    for (const Case& c : cases) {
        rig_->transform().SetEulerAngles({c.startPitch, 45, 0});
        pad_->axes = {0, c.vertical};
        Step();
        ExpectEuler(RigEuler(), {c.expectedPitch, 45, 0});
    }
}

TEST_F(LookPadScene, ZeroRotationSpeedsLockTheView) {
    rig_->transform().SetEulerAngles({20, 70, 0});
    look_->horizontalRotationSpeed = 0;
    look_->verticalRotationSpeed = 0;
    pad_->PressFinger();
    pad_->axes = {10, -10};
    Step(5);
    ExpectEuler(RigEuler(), {20, 70, 0});
}

}  // namespace
