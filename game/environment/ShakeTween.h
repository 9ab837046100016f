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

// Each time it is enabled, shakes its object's scale by the amount StartPos over `time`, looping
// endlessly with loopType (None: once).
class ShakeTween final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShakeTween>& type);

    glm::vec3 StartPos{0.1f};  // the shake amount per axis
    glm::vec3 EndPos{0.0f};    // scene content, not read
    engine::Ease EaseType = engine::Ease::OutBounce;  // scene content, not read by a shake
    engine::LoopType loopType = engine::LoopType::None;
    float time = 1.0f;

    void OnEnable() override;
};

}  // namespace game
