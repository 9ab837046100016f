#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Stills the fan when it starts: the speed of the Rotate on the object named "Fans" becomes 0.
class StopWindmill final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StopWindmill>& type);

    void Start() override;
};

}  // namespace game
