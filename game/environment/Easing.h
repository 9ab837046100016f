#pragma once

#include "game/environment/EaseType.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The UI transitions' curves: t elapsed time, b start value, c change (end - start), d duration.
// t is not clamped, so a t past d carries on along the curve.
class Easing {
public:
    Easing() = delete;

    [[nodiscard]] static float Linear(float t, float b, float c, float d);
    [[nodiscard]] static float EaseInQuad(float t, float b, float c, float d);
    [[nodiscard]] static float EaseOutQuad(float t, float b, float c, float d);

    // The curve of TYPE from FROM to TO at t over d; 0 (the zero vector) for a type outside the
    // three curves.
    [[nodiscard]] static float changeValue(float from, float to, float t, float d, EaseType type);
    [[nodiscard]] static glm::vec2 changeVector2(glm::vec2 from, glm::vec2 to, float t, float d, EaseType type);
    [[nodiscard]] static glm::vec3 changeVector3(glm::vec3 from, glm::vec3 to, float t, float d, EaseType type);
};

}  // namespace game
