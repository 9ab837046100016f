#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A timed distraction: each time it is enabled, the enemy (tagged "Enemy") runs to
// childDistractedPosition distractTime seconds later, and target is shown targetEnableTime
// seconds later with the hint button pointed at record 1. Unset fields skip their step.
class DistractChild final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DistractChild>& type);

    engine::Handle<engine::GameObject> childDistractedPosition;
    engine::Handle<engine::GameObject> target;
    float distractTime = 0.0f;
    float targetEnableTime = 0.0f;

    void OnEnable() override;

    // Delayed steps (invoked by name).
    void DistractPlayer();
    void EnableTarget();

private:
    engine::Handle<engine::GameObject> child;  // the enemy, looked up when enabled
};

}  // namespace game
