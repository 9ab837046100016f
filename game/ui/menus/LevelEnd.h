#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A win trigger for the enemy: when a collider tagged "Enemy" enters (the player's tag does
// nothing), the HUD shows the level win `time` seconds later.
class LevelEnd final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelEnd>& type);

    float time = 15.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void ShowLevelWin();  // the delayed step
};

}  // namespace game
