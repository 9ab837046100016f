#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// When it starts, the active object named ObjectToHide (if there is one) is switched off.
class HideSpecificObject final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HideSpecificObject>& type);

    std::string ObjectToHide;

    void Start() override;
};

}  // namespace game
