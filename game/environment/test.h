#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A development piece with no role in the game: when it starts it pushes the rigid body on its
// object forward with a force of 500.
class test final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<test>& type);

    void Start() override;
};

}  // namespace game
