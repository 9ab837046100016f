#pragma once

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace game {

// The guard characters' animation states: the value of their animators' integer "State".
// Scene files name them as written here.
enum class ANIMATION_STATES : std::int32_t {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    SIT_WORK = 3,
    SIT_LAUGH = 4,
    STAND_LAUGHT = 5,
    SIT = 6,
    SIT_TALK = 7,
    Take_Flower = 8,
};

// Registers the enum by name ("ANIMATION_STATES"); must run before the types whose fields use it.
void RegisterAnimationStates(engine::TypeRegistry& registry);

}  // namespace game
