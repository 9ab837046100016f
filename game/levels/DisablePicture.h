#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop that is gone in level 9: it switches its object off when it starts there.
class DisablePicture final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisablePicture>& type);

    static constexpr int kLevel = 9;

    void Start() override;
};

}  // namespace game
