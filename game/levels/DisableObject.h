#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A prop gone in one level: it switches its object off when it starts in level levelNumber (the
// default -1 never matches).
class DisableObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DisableObject>& type);

    int levelNumber = -1;

    void Start() override;
};

}  // namespace game
