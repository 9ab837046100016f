#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// The start cinematic of a level whose enemy comes in late. When its object is created every
// object tagged "Enemy" is switched off and the HUD's item bar and objective button hidden; at
// 0.5 s `mom` (the cinematic's view, usually its own child) is shown ("ShowMom"); at `time`
// ("StartLevel") the level spawner places and starts the enemy, the hint module and the pause
// button come back, and the object is destroyed (with `mom` when it is its child).
class StartCinematicTime final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StartCinematicTime>& type);

    static constexpr float kShowSeconds = 0.5f;

    engine::Handle<engine::GameObject> mom;
    float time = 5.0f;

    void Awake() override;

    void ShowMom();
    void StartLevel();

private:
    engine::Handle<HUD> hud_;
};

}  // namespace game
