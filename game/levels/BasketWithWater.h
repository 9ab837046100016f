#pragma once

#include "game/enemy/EnemyInteraction.h"

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The water basket the enemy is sent to. At his arrival ("Reaction" at once): the holder of the
// secondary camera (tagged "SecondaryCamera") moves to (its x, 2.82, 1.97) and the view is
// resized, the barrel tips 120 degrees about its x axis over 0.7 s, the particle effect goes and
// the water shows; the level is won 10 s later ("LevelEnd").
class BasketWithWater final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<BasketWithWater>& type);

    static constexpr float kViewHeight = 2.82f;
    static constexpr float kViewZ = 1.97f;
    static constexpr float kTipDegrees = 120.0f;
    static constexpr float kTipSeconds = 0.7f;
    static constexpr float kWinSeconds = 10.0f;

    engine::Handle<engine::GameObject> barrel;
    engine::Handle<engine::GameObject> particleEffect;
    engine::Handle<engine::GameObject> Water;

    void OnInteraction() override;

    void Reaction();
    void LevelEnd();
};

}  // namespace game
