#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// The enemy reaching his bed: when a collider tagged "Enemy" enters, OnReachedAtRoom is raised to
// whoever listens (perhaps nobody) and the level is won 5 s later (the HUD's "ShowLevelWin").
class BlanketTrigger final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BlanketTrigger>& type);

    static constexpr float kWinSeconds = 5.0f;
    static engine::BasicCallBack OnReachedAtRoom;

    engine::Handle<HUD> mHud;  // found by tag "HUD" at start when not set

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
