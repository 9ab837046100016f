#include "game/player/CameraFollowExample.h"

#include "game/GameTypes.h"
#include "game/interaction/ViewTurn.h"
#include "tests/game/PlayerTestControls.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenSystem.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>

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
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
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

// A view turn (a lookat, a tool placer's turn) can leave the rig past the pitch limit; the
// player's next look brings it back within the limit without rolling it over.
TEST_F(LookPadScene, ALookFromPastThePitchLimitKeepsTheViewUpright) {
    struct Case {
        glm::vec3 start;  // the pose a view turn left
        float vertical;   // pad input for one frame: 1 unit = 2.5 degrees of pitch up
        float expectedPitch;
    };
    const Case cases[] = {
        {{80, 45, 0}, -5, 40},    // 80 down, dragged further down through straight down
        {{280, 45, 0}, 5, 320},   // 80 up, dragged further up through straight up
        {{85, 45, 0}, 2, 40},     // 85 down, dragged back up a little
        {{30, 45, 0}, -60, 40},   // one big drag from inside the range past straight down
        {{20, 45, 180}, -2, 25},  // left rolled over: set upright, looking the same way
    };
    pad_->PressFinger();
    for (const Case& c : cases) {
        rig_->transform().SetEulerAngles(c.start);
        const glm::vec3 forward = rig_->transform().forward();
        pad_->axes = {0, c.vertical};
        Step();
        const engine::Transform& pose = rig_->transform();
        EXPECT_GT(pose.up().y, 0.5f) << "start " << c.start.x << " drag " << c.vertical;
        EXPECT_NEAR(pose.right().y, 0.0f, 1e-4f) << "start " << c.start.x;
        // It still faces the way the turn left it.
        EXPECT_GT(glm::dot(glm::vec2(pose.forward().x, pose.forward().z), glm::vec2(forward.x, forward.z)), 0.0f)
            << "start " << c.start.x;
        EXPECT_NEAR(engine::math::DeltaAngle(pose.eulerAngles().x, c.expectedPitch), 0.0f, 1e-2f)
            << "start " << c.start.x << " x " << pose.eulerAngles().x;
    }
}

// The view turns of tool placers and cut-scenes end upright whatever pose the rig had.
TEST_F(LookPadScene, AViewTurnEndsUprightLookingAtItsPoint) {
    struct Case {
        glm::vec3 start;
        glm::vec3 to;  // seen from the rig at the origin
        float yaw, pitch;
    };
    const Case cases[] = {
        {{20, 45, 180}, {0, -1, 1}, 0, 45},   // from a rolled-over pose
        {{60, 200, 0}, {-1, 0, 0}, 270, 0},
        {{10, 45, 0}, {0, 3, 0}, 45, -90},    // straight above: keeps the way it faced
        {{10, 120, 0}, {0, -2, 0}, 120, 90},  // straight below
    };
    for (const Case& c : cases) {
        rig_->transform().SetEulerAngles(c.start);
        game::TurnToward(*rig_, glm::vec3(0.0f), c.to, 0.5f);
        Step(40);
        const engine::math::YawPitch view = engine::math::ToYawPitch(rig_->transform().rotation());
        EXPECT_NEAR(engine::math::DeltaAngle(view.yaw, c.yaw), 0.0f, 0.1f) << "yaw " << view.yaw;
        EXPECT_NEAR(view.pitch, c.pitch, 0.1f);
        EXPECT_NEAR(rig_->transform().right().y, 0.0f, 1e-3f);
        if (std::abs(c.pitch) < 89.0f) EXPECT_GT(rig_->transform().up().y, 0.0f);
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
