#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A development piece with no role in the game; it does nothing.
class TestScript final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TestScript>& type);
};

}  // namespace game
