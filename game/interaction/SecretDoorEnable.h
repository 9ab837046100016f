#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A wall that hides a secret passage: in level 5 it switches its own object off when created.
class SecretDoorEnable final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SecretDoorEnable>& type);

    void Awake() override;
};

}  // namespace game
