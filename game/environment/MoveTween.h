#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

#include <glm/vec3.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Each time it is enabled, moves its object to the local position EndPos over `time` with
// EaseType, looping endlessly with loopType (None: once).
class MoveTween final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MoveTween>& type);

    glm::vec3 StartPos{0.0f};  // scene content, not read
    glm::vec3 EndPos{0.0f};
    engine::Ease EaseType = engine::Ease::OutBounce;
    engine::LoopType loopType = engine::LoopType::None;
    float time = 1.0f;

    void OnEnable() override;
};

}  // namespace game
