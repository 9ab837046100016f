#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop that is gone in level 6: it switches its object off when it starts there.
class DisableCloset final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableCloset>& type);

    static constexpr int kLevel = 6;

    void Start() override;
};

}  // namespace game
