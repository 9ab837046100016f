/*
 * Feeds made-up device input to the look and movement components and checks that stored settings
 * change what the player would see. A test writes a value through GameSettings, steps the engine,
 * then measures a rig angle, an animator weight or a camera rotation. Both fixtures keep raw
 * pointers to objects held by the scene, filled in by SetUp before its first frame. The last test
 * calls the comfort helpers directly and steps only to let a shake play.
 */
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/settings/Comfort.h"
#include "tests/game/PlayerTestControls.h"
#include "tests/game/SettingsFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace {

using engine::GameObject;
using game::GameSettings;
using testing_support::AxisControl;

constexpr float kDt = testing_support::EngineFixture::kFrame;

// A camera rig turned by the look component from a test pad, the input system's captured mouse
// and a gamepad's right stick.
class LookSettings : public settings_testing::SettingsFixture {
protected:
    // Pad, rig and camera are built detached and joined to the scene in one call, so
    // RotateJoystick is already set when the look component first runs.
    void SetUp() override {
        SettingsFixture::SetUp();
        engine::Scene& scene = World();
        GameObject* padObject = scene.CreateDetached("Pad");
        pad_ = padObject->AddComponent<AxisControl>();
        rig_ = scene.CreateDetached("Rig");
        look_ = scene.CreateDetached("Camera", rig_)->AddComponent<game::CameraFollowExample>();
        look_->RotateJoystick = pad_;
        scene.AttachLoaded({padObject, rig_});
        Step();
    }
    // Yaw right and pitch up of the rig, in degrees, after one frame of each device's input.
    glm::vec2 Turned(const char* device) {
        // Each measurement starts from zero, since the rig would otherwise still carry the turn of
        // the previous call.
        rig_->transform().SetEulerAngles(glm::vec3(0.0f));
        const std::string d = device;
        if (d == "touch") {
            pad_->axes = {1.0f, 1.0f};
            pad_->PressFinger();
        } else if (d == "mouse") {
            input_->PushMouseMotion(10.0f, 10.0f);
        } else {
            input_->PushGamepadAxis("pad rightx", 1.0f);
            input_->PushGamepadAxis("pad righty", 1.0f);
        }
        Step();
        pad_->LiftFinger();
        pad_->axes = {0.0f, 0.0f};
        input_->PushGamepadAxis("pad rightx", 0.0f);
        input_->PushGamepadAxis("pad righty", 0.0f);
        // The angles are read after this second, input-free frame, so a device that went on
        // turning after release would also fail the one-frame expectations.
        Step();
        const glm::vec3 e = rig_->transform().eulerAngles();
        // DeltaAngle brings an angle such as 358.5 back to -1.5, and the minus sign then reports
        // that as 1.5 degrees of upward pitch.
        return {engine::math::DeltaAngle(0.0f, e.y), -engine::math::DeltaAngle(0.0f, e.x)};
    }

    AxisControl* pad_ = nullptr;
    GameObject* rig_ = nullptr;
    game::CameraFollowExample* look_ = nullptr;
};

TEST_F(LookSettings, SensitivityScalesTheTurnAndInvertYFlipsItForEachDeviceOnItsOwn) {
    struct Device {
        const char* name;
        const char* sensitivity;
        const char* invert;
        glm::vec2 turnAt100;
    };
    // Touch and stick turn at a rate per second, so one frame gives the rate times kDt. The mouse
    // turns by distance moved: a push of 10 gives 1.5 degrees, with no frame time in it.
    const Device devices[] = {
        {"touch", GameSettings::kTouchSensitivity, GameSettings::kTouchInvertY, {500 * kDt, 150 * kDt}},
        {"mouse", GameSettings::kMouseSensitivity, GameSettings::kMouseInvertY, {1.5f, 1.5f}},
        {"stick", GameSettings::kStickSensitivity, GameSettings::kStickInvertY, {160 * kDt, 90 * kDt}},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        const glm::vec2 normal = Turned(device.name);
        EXPECT_NEAR(normal.x, device.turnAt100.x, 1e-2f);
        EXPECT_NEAR(normal.y, device.turnAt100.y, 1e-2f);

        GameSettings::Set(device.sensitivity, 200);
        const glm::vec2 doubled = Turned(device.name);
        EXPECT_NEAR(doubled.x, 2 * device.turnAt100.x, 1e-2f);
        EXPECT_NEAR(doubled.y, 2 * device.turnAt100.y, 1e-2f);

        // Sensitivity is still 200 here, so the mouse is expected at 3.0 across and -3.0 up:
        // inverting touches the pitch alone.
        GameSettings::Set(device.invert, 1);
        const glm::vec2 inverted = Turned(device.name);
        EXPECT_NEAR(inverted.x, 2 * device.turnAt100.x, 1e-2f);
        EXPECT_NEAR(inverted.y, -2 * device.turnAt100.y, 1e-2f);
        // The other devices keep their own settings.
        for (const Device& other : devices) {
            if (&other == &device) continue;
            // Pitch alone is enough, because a leaked sensitivity would change its size and a
            // leaked invert its sign.
            EXPECT_NEAR(Turned(other.name).y, other.turnAt100.y, 1e-2f) << other.name;
        }
        // The next device's pass compares the others with their unscaled turns, so nothing may
        // stay set from this one.
        GameSettings::ResetToDefaults();
    }
}

TEST_F(LookSettings, NoMouseOrStickLookWhileThePadIsHidden) {
    pad_->gameObject()->SetActive(false);
    EXPECT_NEAR(Turned("mouse").x, 0.0f, 1e-4f);
    EXPECT_NEAR(Turned("stick").x, 0.0f, 1e-4f);
}

// The player's camera with its head-bob animator, walked by the movement stick.
class ComfortSettings : public settings_testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
        engine::Scene& scene = World();
        GameObject* stickObject = scene.CreateDetached("Stick");
        stick_ = stickObject->AddComponent<AxisControl>();
        player_ = scene.CreateDetached("Player");
        camera_ = scene.CreateDetached("Camera", player_);
        headBob_ = camera_->AddComponent<engine::Animator>();
        movement_ = player_->AddComponent<game::Controller3DExample>();
        movement_->MovementJoystick = stick_;
        movement_->mainCamera = camera_;
        scene.AttachLoaded({stickObject, player_});
        Step();
    }
    AxisControl* stick_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* camera_ = nullptr;
    engine::Animator* headBob_ = nullptr;
    game::Controller3DExample* movement_ = nullptr;
};

TEST_F(ComfortSettings, HeadBobScalesWithItsSettingAndAtZeroStaysOff) {
    stick_->axes = {0.0f, 1.0f};
    Step();
    EXPECT_TRUE(headBob_->enabled());
    EXPECT_FLOAT_EQ(headBob_->weight, 1.0f);

    GameSettings::Set(GameSettings::kHeadBob, 50);
    // The player stops and sets off again after the change, so the weight is checked on a fresh
    // walk: 50 becomes 0.5.
    stick_->axes = {0.0f, 0.0f};
    Step();
    stick_->axes = {0.0f, 1.0f};
    Step();
    EXPECT_TRUE(headBob_->enabled());
    EXPECT_FLOAT_EQ(headBob_->weight, 0.5f);

    GameSettings::Set(GameSettings::kHeadBob, 0);
    stick_->axes = {0.0f, 0.0f};
    Step();
    stick_->axes = {0.0f, 1.0f};
    Step(5);
    EXPECT_FALSE(headBob_->enabled());
}

TEST_F(ComfortSettings, CameraShakeAtZeroSkipsTheShakeAndFlashesStayUnderThreePerSecond) {
    EXPECT_TRUE(game::Comfort::ShakeCamera(*camera_, glm::vec3(3.0f), 1.0f));
    Step(3);
    EXPECT_NE(camera_->transform().localEulerAngles(), glm::vec3(0.0f));
    // The first shake has to end here, or its motion would be taken for one started while the
    // setting is zero.
    RunFor(1.2f);

    GameSettings::Set(GameSettings::kCameraShake, 0);
    camera_->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    EXPECT_FALSE(game::Comfort::ShakeCamera(*camera_, glm::vec3(3.0f), 1.0f));
    Step(3);
    EXPECT_EQ(camera_->transform().localEulerAngles(), glm::vec3(0.0f));

    int flashes = 0;
    // One request per frame at times 0 to 59/60. After the first, frames 24 (0.4 s) and 48 (0.8 s)
    // pass; the next would be frame 72, beyond the loop. Dividing by 60.0 avoids integer division,
    // which would make every time 0.
    for (int frame = 0; frame < 60; ++frame) flashes += game::Comfort::TryFlash(frame / 60.0) ? 1 : 0;
    EXPECT_EQ(flashes, 3);  // at 0, 0.4 and 0.8 s
    EXPECT_TRUE(game::Comfort::ScareOverlaysAllowed());
    GameSettings::Set(GameSettings::kReduceScare, 1);
    EXPECT_FALSE(game::Comfort::ScareOverlaysAllowed());
}

}  // namespace
