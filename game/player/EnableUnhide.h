#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A trigger that starts the unhide tutorial when the enemy comes near: the HUD's unhide
// tutorial panel is shown, the instruction advances and the hide tutorial counts as played.
class EnableUnhide final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableUnhide>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
