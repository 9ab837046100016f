/*
 * Moves a character from a virtual stick, relative to the camera, and turns its visible body to
 * match. Update reads the input, sets footsteps and head-bob, and passes the movement to
 * CommonMovementMethod, which MoveWithEvent also uses. That method flattens the direction,
 * restarts the body's turning coroutine and moves the capsule. The movement field outlives the
 * frame, so StopMovement has to clear it as well as isActive.
 */
#include "game/player/Controller3DExample.h"

#include "game/settings/Comfort.h"

#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/input/VirtualControl.h"
#include "engine/physics/CharacterController.h"

namespace game {

namespace {
// A constant falling speed, not an acceleration: nothing builds up from frame to frame.
constexpr float kFallPerSecond = 9.8f;
// Compared with the squared distance between two unit vectors, 2 - 2cos(angle), so 0.2 means the
// turn counts as done within about 26 degrees.
constexpr float kTurnDoneSquaredDistance = 0.2f;
}  // namespace

void Controller3DExample::Reflect(engine::TypeBuilder<Controller3DExample>& type) {
    type.Field("ROTATE_SPEED", &Controller3DExample::ROTATE_SPEED)
        .Field("movementSpeed", &Controller3DExample::movementSpeed)
        .Field("MovementJoystick", &Controller3DExample::MovementJoystick)
        .Field("_characterController", &Controller3DExample::_characterController)
        .Field("_mainCameraTransform", &Controller3DExample::_mainCameraTransform)
        .Field("_playerTransform", &Controller3DExample::_playerTransform)
        .Field("mainCamera", &Controller3DExample::mainCamera)
        .Field("vel", &Controller3DExample::vel)
        .Field("isActive", &Controller3DExample::isActive)
        .Field("isSprint", &Controller3DExample::isSprint)
        .Field("isRotateTutorial", &Controller3DExample::isRotateTutorial)
        .Field("movement", &Controller3DExample::movement)
        .Method("StopMovement", &Controller3DExample::StopMovement);
}

void Controller3DExample::Awake() {
    _characterController = gameObject()->GetComponent<engine::CharacterController>();
    if (engine::Camera* camera = engine::Camera::Main(scene())) _mainCameraTransform = camera->gameObject();
    // This child is what turns to face the movement. Without it the character still moves, but
    // TurnBody ends at once.
    _playerTransform = gameObject()->FindChild("Cocoon");
}

void Controller3DExample::Update() {
    if (isActive) {
        const engine::VirtualControl* stick = MovementJoystick.Get();
        const float h = stick ? stick->GetAxis("Horizontal") : 0.0f;
        const float v = stick ? stick->GetAxis("Vertical") : 0.0f;
        movement = glm::vec3(h, 0.0f, v);
        // Sprinting overrides the stick with full forward input.
        if (isSprint) movement = glm::vec3(0.0f, 0.0f, 1.0f);

        const float x = movement.x;
        const float z = movement.z;
        if (x == 0.0f && z == 0.0f) {
            SetFootsteps(false);
            SetHeadBob(false);
        } else if (!isRotateTutorial && (z > 0.0f || x > 0.0f)) {
            // A speed of 0 holds the character in place, so footsteps are not started.
            if (movementSpeed > 0.0f) SetFootsteps(true);
            SetHeadBob(true);
        } else if (isRotateTutorial) {
            // During the rotate tutorial, input stops the head-bob but leaves the footsteps as
            // they are.
            SetHeadBob(false);
        }
        // Input only backward and/or to the left leaves footsteps and head-bob as they are.
    }
    // Runs while inactive too, so the character keeps falling.
    CommonMovementMethod(movement);
}

void Controller3DExample::StopMovement() {
    SetFootsteps(false);
    SetHeadBob(false);
    if (PlayerController* player = gameObject()->GetComponent<PlayerController>()) {
        if (engine::GameObject* control = player->myCNControl.Get()) control->SetActive(false);
    }
    isActive = false;
    // Update no longer refreshes this once inactive, so a leftover value would keep the character
    // walking.
    movement = glm::vec3(0.0f);
}

// The input's y becomes forward movement. A call makes a full step, fall included, in addition to
// Update's own, and does not look at isActive.
void Controller3DExample::MoveWithEvent(glm::vec2 inputMovement) {
    CommonMovementMethod(glm::vec3(inputMovement.x, 0.0f, inputMovement.y));
}

void Controller3DExample::CommonMovementMethod(glm::vec3 move) {
    glm::vec3 direction = move;
    if (engine::GameObject* camera = MainCameraObject()) direction = camera->transform().TransformDirection(move);
    // Drops the vertical part a tilted camera brings in. Normalizing afterwards restores the
    // length lost, and also makes a stick at 0.3 move as fast as one at full tilt.
    direction.y = 0.0f;
    direction = engine::math::SafeNormalize(direction);
    FaceDirection(direction);

    const float dt = time().DeltaTime();
    // Holds this frame's displacement, not a velocity: speed 3 and dt 0.02 give 0.06 sideways and
    // 0.196 down.
    vel = direction * movementSpeed * dt;
    vel.y = -kFallPerSecond * dt;
    if (engine::CharacterController* capsule = _characterController.Get()) capsule->Move(vel);
}

void Controller3DExample::FaceDirection(glm::vec3 direction) {
    // Two turns running together would pull the body toward different directions. A zero direction
    // also cancels the turn under way, so releasing the stick leaves the body at the angle it has
    // reached.
    if (!turning_.IsEmpty()) StopCoroutine(turning_);
    turning_ = {};
    // A sequence cannot start on a hidden object (MoveWithEvent may be called from outside).
    if (!gameObject()->activeInHierarchy()) return;
    turning_ = StartCoroutine(TurnBody(direction));
}

// The direction is taken by value because the coroutine still reads it after being suspended.
engine::Task Controller3DExample::TurnBody(glm::vec3 direction) {
    // A zero vector gives LookRotation nothing to face.
    if (direction == glm::vec3(0.0f)) co_return;
    const glm::quat target = engine::math::LookRotation(direction, engine::math::kUp);
    while (true) {
        engine::GameObject* body = _playerTransform.Get();
        if (!body) co_return;
        engine::Transform& pose = body->transform();
        pose.SetRotation(engine::math::Lerp(pose.rotation(), target, time().DeltaTime() * ROTATE_SPEED));
        co_await engine::WaitNextFrame();
        // Fetched again because the body may have been destroyed during the wait.
        body = _playerTransform.Get();
        if (!body) co_return;
        const glm::vec3 offset = direction - body->transform().forward();
        if (glm::dot(offset, offset) <= kTurnDoneSquaredDistance) co_return;
    }
}

void Controller3DExample::SetFootsteps(bool on) {
    if (engine::AudioSource* footsteps = gameObject()->GetComponent<engine::AudioSource>()) footsteps->SetEnabled(on);
}

void Controller3DExample::SetHeadBob(bool on) {
    // The bob's animator sits on mainCamera, a separate handle from _mainCameraTransform, which
    // steers the movement.
    engine::GameObject* camera = mainCamera.Get();
    if (!camera) return;
    engine::Animator* headBob = camera->GetComponent<engine::Animator>();
    if (!headBob) return;
    // Head-bob at 0 is off altogether, not a bob of no size.
    const float scale = Comfort::HeadBobScale();
    headBob->weight = scale;
    headBob->SetEnabled(on && scale > 0.0f);
}

engine::GameObject* Controller3DExample::MainCameraObject() {
    if (engine::GameObject* camera = _mainCameraTransform.Get()) return camera;
    // The camera may have been created after this object; look once more.
    if (engine::Camera* camera = engine::Camera::Main(scene())) {
        // Cached so that later calls return at the top; if that camera goes away, the search runs
        // again.
        _mainCameraTransform = camera->gameObject();
        return camera->gameObject();
    }
    // This runs on each update, so the flag keeps the warning to one per instance.
    if (!warnedNoCamera_) {
        warnedNoCamera_ = true;
        engine::Log::Warning(Describe() + ": no main camera; the stick moves along world axes");
    }
    return nullptr;
}

}  // namespace game
