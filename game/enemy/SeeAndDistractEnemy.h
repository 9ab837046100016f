#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class NeighbourController;
class PlayerController;

// On the player, next to a trigger collider whose size is the range in which the player notices
// the enemy. While the enemy (a collider tagged "Enemy") is inside, a watch polls every 0.4 s
// whether the player can see it; the first time it can, the enemy is frozen (agent speed 0,
// animation IDLE) and this trigger switched off. 4 s later the enemy walks to where the player
// stands if the player still sees it, else it gets its speed and animation back and the trigger
// comes on again. An alerted enemy is never frozen.
class SeeAndDistractEnemy final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SeeAndDistractEnemy>& type);

    static constexpr float kWatchSeconds = 0.4f;
    static constexpr float kFreezeSeconds = 4.0f;
    static constexpr float kRayLength = 100.0f;
    static constexpr float kAimHeight = 1.0f;

    engine::Handle<PlayerController> playerController;  // the player; the one above this object when not set
    engine::Handle<NeighbourController> neighbourController;  // the enemy's controller
    bool enemyInRange = false;  // the enemy is inside this trigger
    float tempNavAgentSpeed = 0.0f;  // the enemy's agent speed saved at the freeze
    int enemyAnimationState = 0;  // the enemy's animator "State" saved at the freeze

    struct RayHit {
        engine::Handle<engine::GameObject> object;
        glm::vec3 point{0.0f};
        float distance = 0.0f;
    };
    RayHit hit;  // the last sight ray's hit (empty when it hit nothing)

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The player's line of sight to TARGET: one ray from the player's eye point to 1 m above the
    // target's feet against "House" and "Enemy"; true when it meets an object tagged "Enemy",
    // the player is not hidden and the enemy is in range.
    [[nodiscard]] bool CanSeeEnemy(const engine::GameObject* target);
    // Re-enables the own trigger collider and clears enemyInRange (an encounter walk arrived).
    void ResetValues();
    // Cancels this component's pending delayed calls and timed sequences.
    void StopDistractCode();
    // The delayed step 4 s after a freeze: investigate or resume (invoked by name).
    void DecideOnEnemy();

private:
    engine::Task WatchEnemy(engine::Handle<engine::GameObject> enemy);
    void FreezeEnemy(engine::GameObject& enemy);
    void ResumeEnemy();
    [[nodiscard]] engine::Collider* OwnTrigger() const;

    engine::Handle<engine::GameObject> frozen_;  // the enemy frozen by the last freeze
};

}  // namespace game
