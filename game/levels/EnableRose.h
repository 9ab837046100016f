#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Each time it is activated, the GiveRose of the object tagged "Assistant" is enabled.
class EnableRose final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableRose>& type);

    void OnEnable() override;
};

}  // namespace game
