#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavPath.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class CameraFollowExample;
class Controller3DExample;
class HintManager;
class HUD;

// The other components' handle on the player (on the object tagged "Player", next to
// Controller3DExample): freezes and restores the movement and look speeds, carries the point
// that line-of-sight rays aim at, runs the first-time tutorials of the zones the player walks
// into, and guides the player toward a hint's destination with an arrow.
//
// The speeds are stored once, when the object is created, so ResetMovementAndRotationSpeeds
// always returns to the scene's initial values.
class PlayerController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerController>& type);

    engine::Handle<Controller3DExample> myController3D;
    engine::Handle<CameraFollowExample> myCameraFollowExample;
    engine::Handle<engine::GameObject> pointForMyRaycast;
    engine::Handle<engine::GameObject> myCNControl;  // the on-screen joystick object
    int hideTutorialValue = 0;                       // 1 while the hide tutorial runs
    // Found when the object is created: tagged "HUD", tagged "PlayerCam" (the camera rig), the enemy.
    engine::Handle<engine::GameObject> Hud;
    engine::Handle<engine::GameObject> playerCamObject;
    engine::Handle<engine::GameObject> enemy;
    bool HideTutorial = false;  // the hide tutorial zone was entered
    glm::vec3 currentRotation{0.0f};  // the rig's Euler angles when the forward tutorial started
    float myHorizontalRotationSpeed = 0.0f;
    float myVerticalRotationSpeed = 0.0f;
    float myMovementSpeed = 0.0f;
    // The guide: the arrow's holder (with an ArrowLookAt), the destination and the arrow camera.
    engine::Handle<engine::GameObject> origin;
    engine::Handle<engine::GameObject> target;
    engine::NavPath path;  // reused by every path query of the guide
    engine::Handle<engine::GameObject> ArrowCam;
    engine::Handle<HintManager> hintManager;

    // Stores the speeds of myController3D and myCameraFollowExample, then finds the HUD, the
    // camera rig and the enemy.
    void Awake() override;
    // Tutorial zones, by the entering collider's tag.
    void OnTriggerEnter(engine::Collider& other) override;

    // Movement speed and both look speeds 0.
    void StopMovementAndRotation();
    // The stored speeds written back.
    void ResetMovementAndRotationSpeeds();
    // Shows the arrow and its camera and starts a guide sequence that points the arrow at the
    // next turn of the navigation path from origin to POS every 0.5 s, until the next
    // instruction change (OnInstructionUpdate).
    void RedirectPlayerToHintPosition(engine::Handle<engine::GameObject> Pos);
    // Ends the guide: hides the arrow and the last hint's destination marker, and unsubscribes
    // from the hint manager's instruction changes. The guide sequences keep running.
    void OnInstructionUpdate();
    // Opens the HUD's hide tutorial panel (invoked by name 1 s after the hide tutorial zone).
    void EnableTutorialCollider();

private:
    engine::Task GuideToTarget();
    [[nodiscard]] HintManager* Hints();
    [[nodiscard]] HUD* HudComponent();
};

}  // namespace game
