#pragma once

#include "game/enemy/Enemy_States.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <vector>

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AlertComponent;
class EnemyAnimationController;
class HUD;
class LineOfSight;
class SoundManager;

// The enemy's top-level state (on the object tagged "Enemy", next to its WayPointMovement,
// EnemyAnimationController and NavMeshAgent): calm (patrolling) or alerted. Alert makes the enemy
// scream for 1 s and then chase: a pass every 0.2 s re-aims at the target while it can be seen,
// catches it within 1.5 units (attack, camera turn, music off, the level failed through the HUD)
// and gives up once the agent is within 1.0 of the last place it was sent to. While `isAlert` is
// set the patrol takes no decisions.
class NeighbourController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NeighbourController>& type);

    engine::Handle<LineOfSight> myLineOfSight;  // the sight sphere
    engine::Handle<engine::NavMeshAgent> NavAgent;  // the one on this object when not set
    engine::Handle<engine::GameObject> Target;  // the player being chased; none when calm
    // Where a revive puts the enemy: the second above level 9, the first otherwise.
    engine::Handle<engine::GameObject> childRevivePosition;
    engine::Handle<engine::GameObject> childRevivePosition2;
    engine::Handle<EnemyAnimationController> AnimationController;  // the one on this object when not set
    engine::Handle<SoundManager> soundMgr;  // found at start
    bool isAlert = false;  // the enemy is chasing the player
    engine::Handle<engine::GameObject> playerCam;  // the enemy turns to it on a catch
    engine::Handle<AlertComponent> alert;  // its detectionSound hides at catch and give-up
    bool stunned = false;  // when set a catch does not fail the level
    engine::Handle<engine::AudioSource> chaseDialogue;  // spoken at the catch
    std::vector<engine::Handle<engine::GameObject>> BGsound;  // objects tagged "BGsound", collected at start

    // Raised when an alert begins; listeners run in the order added. Survives scene loads (bound
    // listeners drop out with their components); cleared by engine::GameStatics::ResetAll.
    static engine::BasicCallBack OnAlert;

    void Awake() override;
    // Collects BGsound, finds the sound manager and the animation controller.
    void Start() override;
    // The enemy's collider touching a zone tagged "Door" plays the door sound.
    void OnTriggerEnter(engine::Collider& other) override;

    // Begins a chase of PTARGET; ignored while a chase runs.
    void Alert(engine::GameObject* pTarget);
    // Gives up the chase: idle, patrol resumed after 4 s with a new encounter, and the sight
    // polling restarted when the player still stands in the sight sphere.
    void onPlayerEscapeTheRange();
    // The end of a catch (also the level timer running out): unless stunned, stops the agent,
    // turns the enemy's heading to playerCam, asks the HUD for the hit overlay after 1.2 s and
    // LevelFailed(3), and deactivates the player's joystick controller.
    void onLevelFailed();
    // Puts the enemy at its revive position and enables the agent with stopping distance 0.
    void ResetChildPosition();

private:
    engine::Task Chase(float firstWait);
    void Catch();
    [[nodiscard]] engine::NavMeshAgent* Agent() const;
    [[nodiscard]] HUD* LevelHud() const;
    void SetAnimationState(Enemy_States state);
    // Tweens this object's world rotation to (0, heading towards POINT, 0) over SECONDS.
    void TurnTowards(engine::GameObject& point, float seconds);
};

}  // namespace game
