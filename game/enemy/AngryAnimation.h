#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Each time it is enabled, schedules "SetEnemyAttack" 5 s later: the enemy (the object tagged
// "Enemy", through its EnemyAnimationController) turns to its attack animation. The delayed call
// survives disabling and hiding, as delayed calls do.
class AngryAnimation final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AngryAnimation>& type);

    void OnEnable() override;
    void SetEnemyAttack();
};

}  // namespace game
