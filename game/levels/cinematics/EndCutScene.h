#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The interactive end cut-scene, on a chasing double of the enemy. When enabled it points the
// proximity gauge at itself, takes the player from the scene's PlayerController and runs after
// the player: every 0.2 s the agent (speed 2.5) heads for the player and the body turns toward
// them. Within 2 m it catches: the level fails 3 s later ("LevelFail") unless it was hit
// meanwhile; it slows to a crawl, the player's camera turns to it, the player freezes and it
// attacks. A collider tagged "Weapon" entering its trigger starts the death scene at once: the
// level is won 15 s after the hit, the cut-scene camera takes over at 1 s, and with a particle
// effect the soul leaves (effect at 2 s, model gone at 10 s, ghost facing the camera at 11 s).
// Further hits change nothing.
class EndCutScene final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EndCutScene>& type);

    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kChaseSpeed = 2.5f;
    static constexpr float kCatchDistance = 2.0f;
    static constexpr float kFailSeconds = 3.0f;
    static constexpr float kCaughtAnimatorSpeed = 0.2f;
    static constexpr float kCameraTurnSeconds = 1.0f;
    static constexpr float kWinSeconds = 15.0f;
    static constexpr float kCameraSeconds = 1.0f;
    static constexpr float kCinematicSeconds = 2.0f;
    static constexpr float kModelGoneSeconds = 10.0f;
    static constexpr float kGhostSeconds = 11.0f;
    // The enemy's animator states it plays.
    static constexpr int kRun = 2;
    static constexpr int kGetHitAndCutDown = 7;
    static constexpr int kAttack = 11;

    engine::Handle<engine::GameObject> targetCamera;
    engine::Handle<engine::GameObject> particleEffect;  // optional
    engine::Handle<engine::GameObject> cinematicChild;
    engine::Handle<engine::GameObject> ghostModeChild;
    engine::Handle<engine::GameObject> playerLookPoint;  // scene content; the code never reads it
    engine::Handle<engine::Animator> animatorController;
    engine::Handle<engine::NavMeshAgent> navAgent;
    bool shouldFollowPlayer = false;
    bool isDie = false;
    engine::Handle<engine::GameObject> player;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void LevelFail();
    void ShowDying();
    void EnableCamera();
    void EnableCinematic();
    void DisableCienmaticModeChild();
    void EnableGhostModeChild();
    // Bound to an animation event: the player's movement controller stops taking the stick.
    void disableControl();

private:
    engine::Task FollowPlayer();
    void ChaseStep();
    void SetState(int state);
    void SetAnimatorSpeed(float speed);
};

}  // namespace game
