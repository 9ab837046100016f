#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A level-1 prop: each time it is enabled outside level 1 it switches its object off.
class Check final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Check>& type);

    void OnEnable() override;
};

}  // namespace game
