#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Re-lays a screen's button row when its Next button is not offered: when shown, moves the
// Replay and Home objects up by 30 canvas units (screen pixels on an overlay canvas) and hides
// itself.
class DisableNext final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableNext>& type);

    static constexpr float kLift = 30.0f;

    engine::Handle<engine::GameObject> Replay;
    engine::Handle<engine::GameObject> Home;

    void OnEnable() override;
};

}  // namespace game
