#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A marker the tutorial scenes carry; it has no behaviour of its own.
class DoorOpenTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DoorOpenTutorial>& type);
};

}  // namespace game
