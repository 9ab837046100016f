#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Any collider entering turns on root motion of the animator on the object tagged "alert".
class RootMotionOn final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RootMotionOn>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
