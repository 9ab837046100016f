#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Marks the fridge's door object for scene use; it does nothing by itself.
class FridgeDoorScript final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FridgeDoorScript>& type);
};

}  // namespace game
