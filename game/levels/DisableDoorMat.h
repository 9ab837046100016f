#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop that is gone in level 8: it switches its object off when it starts there.
class DisableDoorMat final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableDoorMat>& type);

    static constexpr int kLevel = 8;

    void Start() override;
};

}  // namespace game
