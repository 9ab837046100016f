#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A win trigger for the enemy: when a collider whose object is named "Neighbor" enters while the
// `reached` object is shown (its own flag), the HUD shows the level win 10 s later.
class Finish final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Finish>& type);

    static constexpr const char* kEnemyName = "Neighbor";
    static constexpr float kWinDelay = 10.0f;

    engine::Handle<engine::GameObject> reached;

    void OnTriggerEnter(engine::Collider& other) override;
    void ShowLevelWin();  // the delayed step
};

}  // namespace game
