#pragma once

#include "game/environment/BaseTween.h"

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Slides a UI element's anchored position from `from` to `to` (BaseTween).
class TransitionMove final : public BaseTween {
public:
    static void Reflect(engine::TypeBuilder<TransitionMove>& type);

    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    engine::Handle<engine::RectTransform> rectTransform_;

    void Awake() override;
    void resetPositionToBegin() override;
    void resetPositionToEnd() override;

protected:
    void ApplyValueAt(float t) override;

private:
    void Place(glm::vec2 position);
};

}  // namespace game
