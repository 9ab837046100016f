#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop that is gone in level 10: it switches its object off when it starts there.
class DisableFreezer final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableFreezer>& type);

    static constexpr int kLevel = 10;

    void Start() override;
};

}  // namespace game
