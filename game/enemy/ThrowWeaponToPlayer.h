#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Weapons on a wall. Each time this is enabled: without shouldAttackOnPlayer the level is won
// 2 s later; with it the player's view turns to the first weapon and 2 s later every weapon is
// torn off the wall and pulled at the player (a negative explosion force at the object named
// "targetForFloatingObjects"), the hit overlay shows 1 s after that and the level fails.
class ThrowWeaponToPlayer final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ThrowWeaponToPlayer>& type);

    static constexpr const char* kTargetName = "targetForFloatingObjects";
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kAttackSeconds = 2.0f;
    static constexpr float kWinSeconds = 2.0f;
    static constexpr float kHitOverlaySeconds = 1.0f;
    static constexpr float kFailDelay = 3.0f;

    bool shouldAttackOnPlayer = false;
    std::vector<engine::Handle<engine::GameObject>> weapons;
    engine::Handle<engine::GameObject> pointToThrow;

    void OnEnable() override;

    // Delayed steps (invoked by name).
    void Attack();
    void LevelComplete();

private:
    float forceMagnitude = -20.0f;
    float radius = 20.0f;
};

}  // namespace game
