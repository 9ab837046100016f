#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {
class CharacterController;
class GameObject;
class VirtualControl;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Walks the player's character capsule from the on-screen movement stick, relative to where the
// main camera faces, and turns the body model ("Cocoon") toward the walking direction. Any
// non-zero deflection walks at the full movementSpeed; the capsule always steps down by
// 9.8 x frame time. It also switches the footstep source on its object and the head-bob animator
// on mainCamera on and off. Other components freeze or speed up the player through the public
// fields movementSpeed, isActive and isSprint.
class Controller3DExample final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Controller3DExample>& type);

    float ROTATE_SPEED = 2.0f;   // factor of the body-turning blend, per second
    float movementSpeed = 5.0f;  // world units per second
    engine::Handle<engine::VirtualControl> MovementJoystick;
    // Found when the object is created: the capsule on this object, the main camera and the
    // body model child "Cocoon".
    engine::Handle<engine::CharacterController> _characterController;
    engine::Handle<engine::GameObject> _mainCameraTransform;
    engine::Handle<engine::GameObject> _playerTransform;
    // The camera object whose animator plays the head-bob.
    engine::Handle<engine::GameObject> mainCamera;
    glm::vec3 vel{0.0f};  // displacement of the last step
    // Cleared: the stick is not read, but the stored movement is still applied every frame.
    bool isActive = true;
    // Set: the stick is ignored and the player walks straight ahead.
    bool isSprint = false;
    // The look tutorial: walking starts neither footsteps nor head-bob.
    bool isRotateTutorial = false;
    glm::vec3 movement{0.0f};  // last stick input as (horizontal, 0, vertical)

    void Awake() override;
    void Update() override;

    // Footsteps and head-bob off, the PlayerController's joystick object hidden, isActive false
    // and movement zero.
    void StopMovement();
    // One movement step with (inputMovement.x, 0, inputMovement.y).
    void MoveWithEvent(glm::vec2 inputMovement);
    // One movement step: MOVE (camera space) turned to a level world direction, the body turned
    // toward it, and the capsule moved by direction x movementSpeed x frame time with
    // -9.8 x frame time vertically.
    void CommonMovementMethod(glm::vec3 move);
    // Restarts the body-turning sequence toward a world direction (nothing for zero).
    void FaceDirection(glm::vec3 direction);

private:
    engine::Task TurnBody(glm::vec3 direction);
    void SetFootsteps(bool on);
    void SetHeadBob(bool on);
    engine::GameObject* MainCameraObject();

    engine::CoroutineHandle turning_;
    bool warnedNoCamera_ = false;
};

}  // namespace game
