#pragma once

#include "game/environment/BaseTween.h"

#include <glm/vec3.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Changes its object's local scale from `from` to `to` (BaseTween).
class TransitionScale final : public BaseTween {
public:
    static void Reflect(engine::TypeBuilder<TransitionScale>& type);

    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

    void resetPositionToBegin() override;
    void resetPositionToEnd() override;

protected:
    void ApplyValueAt(float t) override;
};

}  // namespace game
