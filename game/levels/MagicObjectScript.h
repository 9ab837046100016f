#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A development piece: a tap on its collider writes a line to the log.
class MagicObjectScript final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MagicObjectScript>& type);

    void OnMouseDown() override;
};

}  // namespace game
