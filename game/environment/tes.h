#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A development piece with no role in the game; it does nothing.
class tes final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<tes>& type);
};

}  // namespace game
