#pragma once

#include "game/environment/EaseType.h"

namespace game {

// One timing set of a UI transition. Scene files write it as
// {"duration": 0.5, "delay": 0.2, "easing": "EaseOutQuad"} (keys optional, defaults below).
struct TransitionParams {
    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds
    EaseType easing = EaseType::Linear;
};

}  // namespace game
