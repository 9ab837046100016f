/*
 * Evaluates the ease curves for single values and vectors. The vector forms run changeValue on
 * each component, which turns the end points into a start and a change and picks the curve. Each
 * curve divides by d, so d must not be zero.
 */
#include "game/environment/Easing.h"

namespace game {

float Easing::Linear(float t, float b, float c, float d) { return c * t / d + b; }

float Easing::EaseInQuad(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u + b;
}

float Easing::EaseOutQuad(float t, float b, float c, float d) {
    const float u = t / d;
    // With b = 0, c = 10, d = 2 and t = 1, u is 0.5 and the result is 7.5, where EaseInQuad gives
    // 2.5.
    return -c * u * (u - 2.0f) + b;
}

float Easing::changeValue(float from, float to, float t, float d, EaseType type) {
    const float change = to - from;
    switch (type) {
        case EaseType::Linear: return Linear(t, from, change, d);
        case EaseType::EaseInQuad: return EaseInQuad(t, from, change, d);
        case EaseType::EaseOutQuad: return EaseOutQuad(t, from, change, d);
    }
    // Reached only when type holds a value that is not one of the enumerators.
    return 0.0f;
}

glm::vec2 Easing::changeVector2(glm::vec2 from, glm::vec2 to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type)};
}

glm::vec3 Easing::changeVector3(glm::vec3 from, glm::vec3 to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type),
            changeValue(from.z, to.z, t, d, type)};
}

}  // namespace game
