/*
 * Checks how stick input becomes walking relative to the camera, and how footsteps, head-bob and
 * the body's facing follow it. The fixture builds the scene and runs a first frame; a test then
 * sets the stick and the controller's public fields, steps, and compares the displacement with
 * direction x speed x frame time. The outcome of a frame can depend on the frame before, so the
 * table cases hold an earlier stick position first. Separate tests cover the inactive controller,
 * StopMovement and the gradual turn of the body.
 */
#include "game/player/Controller3DExample.h"

#include "game/GameTypes.h"
#include "game/player/PlayerController.h"
#include "tests/game/PlayerTestControls.h"
#include "tests/support/EngineFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/EngineTypes.h"

#include <memory>
#include <ostream>

namespace {

using engine::GameObject;
using game::Controller3DExample;
using testing_support::AxisControl;

// Seconds that one Step() advances; the expected distances are a speed times this value.
constexpr float kDt = testing_support::EngineFixture::kFrame;

// A player capsule in empty space (nothing to land on, so every move is carried out in full)
// with its footstep source and body model, a camera rig turned 90 degrees to the right (camera
// forward = world +x, camera right = world -z) whose main camera carries the head-bob animator,
// and a stick the test deflects.
class PlayerMovementScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        Eng().AddModule(std::make_unique<engine::AnimatorSystem>("content"));
        Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));

        engine::Scene& scene = World();
        GameObject* rig = scene.CreateDetached("Rig");
        rig->transform().SetPosition({0, 2, 0});
        // The turn keeps camera axes and world axes apart: a walk that ignored the camera would go
        // along z for a forward stick and fail the x check.
        rig->transform().SetEulerAngles({0, 90, 0});
        camera_ = scene.CreateDetached("Main Camera", rig);
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        headBob_ = camera_->AddComponent<engine::Animator>();

        GameObject* stickObject = scene.CreateDetached("Stick");
        stick_ = stickObject->AddComponent<AxisControl>();

        player_ = scene.CreateDetached("Player");
        player_->SetTag("Player");
        player_->transform().SetPosition({0, 10, 0});
        player_->AddComponent<engine::CharacterController>();
        footsteps_ = player_->AddComponent<engine::AudioSource>();
        controller_ = player_->AddComponent<Controller3DExample>();
        controller_->MovementJoystick = stick_;
        controller_->mainCamera = camera_;
        body_ = scene.CreateDetached("Cocoon", player_);

        // The references above are set while the objects are still detached, so they are in place
        // when the objects join the scene. The camera and the body come along as children of the
        // rig and the player.
        scene.AttachLoaded({rig, stickObject, player_});
        Step();
    }

    // Runs one frame and returns the player's displacement in it.
    glm::vec3 StepAndMeasure() {
        const glm::vec3 before = player_->transform().position();
        Step();
        return player_->transform().position() - before;
    }

    GameObject* camera_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* body_ = nullptr;
    engine::Animator* headBob_ = nullptr;
    engine::AudioSource* footsteps_ = nullptr;
    AxisControl* stick_ = nullptr;
    Controller3DExample* controller_ = nullptr;
};

// One measured frame of input and what it must lead to. The stick position before it matters
// because footsteps and head-bob can keep their state: pulling back from rest leaves both off,
// pulling back while walking leaves both on.
struct StickCase {
    const char* what;
    glm::vec2 before;  // held for one frame first
    glm::vec2 stick;
    bool sprint;
    bool rotateTutorial;
    float speed;
    bool footsteps;
    bool headBob;
    glm::vec3 walkDirection;  // world, unit or zero
};

// googletest prints a parameter through this operator, so a failure names the case instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const StickCase& c) { return out << c.what; }

class StickRules : public PlayerMovementScene, public ::testing::WithParamInterface<StickCase> {};

// Defined above the table because the table uses them in its initialisers, and objects in one file
// are initialised in order of definition.
const glm::vec3 kCameraForward{1, 0, 0};
const glm::vec3 kCameraRight{0, 0, -1};

// The size of the deflection does not scale the walk: 0.001 to the right still gives the full 5
// units per second. Diagonals are normalised, so {1, -1} moves about 3.54 units per second along
// each axis and not 5. Sprint replaces the stick direction with camera forward, even when the
// stick is centred. The look tutorial turns the head-bob off and starts no footsteps, but lets
// footsteps that already run go on.
const StickCase kStickCases[] = {
    {"rest", {0, 0}, {0, 0}, false, false, 5, false, false, {0, 0, 0}},
    {"rest after walking", {0, 1}, {0, 0}, false, false, 5, false, false, {0, 0, 0}},
    {"forward", {0, 0}, {0, 1}, false, false, 5, true, true, kCameraForward},
    {"right", {0, 0}, {1, 0}, false, false, 5, true, true, kCameraRight},
    {"forward-right", {0, 0}, {0.5f, 0.5f}, false, false, 5, true, true, glm::normalize(kCameraForward + kCameraRight)},
    {"right and back", {0, 0}, {1, -1}, false, false, 5, true, true, glm::normalize(kCameraRight - kCameraForward)},
    {"backward from rest", {0, 0}, {0, -1}, false, false, 5, false, false, -kCameraForward},
    {"backward while walking", {0, 1}, {0, -1}, false, false, 5, true, true, -kCameraForward},
    {"left from rest", {0, 0}, {-1, 0}, false, false, 5, false, false, -kCameraRight},
    {"left while walking", {1, 0}, {-1, 0}, false, false, 5, true, true, -kCameraRight},
    {"back-left while walking", {0, 1}, {-0.3f, -0.3f}, false, false, 5, true, true,
     glm::normalize(-kCameraForward - kCameraRight)},
    {"tiny deflection walks at full speed", {0, 0}, {0.001f, 0}, false, false, 5, true, true, kCameraRight},
    {"sprint with the stick released", {0, 0}, {0, 0}, true, false, 9, true, true, kCameraForward},
    {"sprint ignores the stick", {0, 0}, {-1, 0}, true, false, 9, true, true, kCameraForward},
    {"speed 0 walks without footsteps", {0, 0}, {0, 1}, false, false, 0, false, true, {0, 0, 0}},
    {"look tutorial stops the head-bob", {0, 1}, {0, 1}, false, true, 5, true, false, kCameraForward},
    {"look tutorial starts no footsteps", {0, 0}, {0, 1}, false, true, 5, false, false, kCameraForward},
    {"look tutorial at rest", {0, 1}, {0, 0}, false, true, 5, false, false, {0, 0, 0}},
};

TEST_P(StickRules, SwitchFootstepsAndHeadBobAndWalkCameraRelative) {
    const StickCase& c = GetParam();
    // Held for one frame before the case's flags and speed are set, so the measured frame starts
    // from plain walking or from rest.
    stick_->axes = c.before;
    Step();
    stick_->axes = c.stick;
    controller_->isSprint = c.sprint;
    controller_->isRotateTutorial = c.rotateTutorial;
    controller_->movementSpeed = c.speed;

    const glm::vec3 moved = StepAndMeasure();

    EXPECT_EQ(footsteps_->enabled(), c.footsteps);
    EXPECT_EQ(headBob_->enabled(), c.headBob);
    // For "right" at speed 5 this gives x = 0 and z = -5 * kDt.
    const glm::vec3 expected = c.walkDirection * c.speed * kDt;
    EXPECT_NEAR(moved.x, expected.x, 1e-4f);
    EXPECT_NEAR(moved.z, expected.z, 1e-4f);
    EXPECT_NEAR(moved.y, -9.8f * kDt, 1e-4f) << "the capsule steps down at a constant rate";
    // The vertical value is a displacement per frame, already multiplied by the frame time, and it
    // does not build up: this is the third frame in the air and it is still one frame's worth.
    EXPECT_NEAR(controller_->vel.y, -9.8f * kDt, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Controller3DExample, StickRules, ::testing::ValuesIn(kStickCases));

TEST_F(PlayerMovementScene, InactiveKeepsApplyingTheStoredMovementAtTheCurrentSpeed) {
    stick_->axes = {0, 1};
    Step();
    controller_->isActive = false;
    stick_->axes = {1, 0};  // not read any more
    glm::vec3 moved = StepAndMeasure();
    EXPECT_NEAR(moved.x, 5 * kDt, 1e-4f);
    EXPECT_NEAR(moved.z, 0, 1e-4f);
    // The stored vector is in camera space: stick {0, 1} is kept as (0, 0, 1) although the player
    // walks along world x.
    EXPECT_EQ(controller_->movement, glm::vec3(0, 0, 1));

    // Speed is applied at the time of the move, so 0 halts the walk at once while the fall goes
    // on.
    controller_->movementSpeed = 0;
    moved = StepAndMeasure();
    EXPECT_NEAR(moved.x, 0, 1e-5f);
    EXPECT_NEAR(moved.y, -9.8f * kDt, 1e-4f);

    // Once active again, the centred stick replaces the stored vector, so restoring the speed does
    // not bring the old walk back.
    controller_->isActive = true;
    stick_->axes = {0, 0};
    controller_->movementSpeed = 5;
    moved = StepAndMeasure();
    EXPECT_NEAR(moved.x, 0, 1e-5f);
}

TEST_F(PlayerMovementScene, StopMovementHidesTheJoystickAndStopsReadingIt) {
    GameObject* joystick = World().CreateGameObject("Joystick");
    // The object to hide is the one in PlayerController's myCNControl. It is separate from the
    // stick that the movement reads, which stays deflected.
    player_->AddComponent<game::PlayerController>()->myCNControl = joystick;
    stick_->axes = {0, 1};
    Step();
    ASSERT_TRUE(footsteps_->enabled());

    controller_->StopMovement();
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(footsteps_->enabled());
    EXPECT_FALSE(headBob_->enabled());
    EXPECT_FALSE(controller_->isActive);
    EXPECT_EQ(controller_->movement, glm::vec3(0.0f));
    // Height is left out of the length below, because an inactive controller still falls.
    const glm::vec3 moved = StepAndMeasure();
    EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 0.0f, 1e-6f) << "the stick is still deflected";
}

TEST_F(PlayerMovementScene, BodyBlendsTowardTheWalkingDirectionOnceAFrame) {
    const glm::quat facing = engine::math::LookRotation(kCameraForward);
    stick_->axes = {0, 1};
    // Repeats the blend from the body's own starting rotation, so a turn that is skipped or
    // applied twice in a frame drifts away from it.
    glm::quat expected = body_->transform().rotation();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // Each frame covers the same fraction of what is left, so the turn slows down as it nears
        // the walking direction.
        expected = engine::math::Lerp(expected, facing, kDt * controller_->ROTATE_SPEED);
        EXPECT_LT(engine::math::Angle(body_->transform().rotation(), expected), 0.01f) << "frame " << frame;
    }
    stick_->axes = {0, 0};
    const glm::quat rested = body_->transform().rotation();
    Step(3);
    EXPECT_LT(engine::math::Angle(body_->transform().rotation(), rested), 1e-4f) << "no turning at rest";

    stick_->axes = {0, 1};
    Step(240);
    // A loose bound: a difference of 0.5 between unit vectors is an angle of about 29 degrees.
    EXPECT_LT(glm::length(body_->transform().forward() - kCameraForward), 0.5f);
}

}  // namespace
