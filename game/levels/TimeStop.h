#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Game time stands still while it is enabled (time scale 0) and runs again when it is disabled (1).
class TimeStop final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TimeStop>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
