/*
 * Publishes the guards' animation states to the type registry under the enum's own name, pairing
 * each name with its number.
 */
#include "game/enemy/ANIMATION_STATES.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// The names and numbers repeat the enum in the header by hand, so a state added or renumbered
// there must be changed here too. For example, "Take_Flower" must stay 8 to match
// ANIMATION_STATES::Take_Flower.
void RegisterAnimationStates(engine::TypeRegistry& registry) {
    registry.AddEnum<ANIMATION_STATES>("ANIMATION_STATES", {
                                                               {"IDLE", 0},
                                                               {"WALK", 1},
                                                               {"RUN", 2},
                                                               {"SIT_WORK", 3},
                                                               {"SIT_LAUGH", 4},
                                                               {"STAND_LAUGHT", 5},
                                                               {"SIT", 6},
                                                               {"SIT_TALK", 7},
                                                               {"Take_Flower", 8},
                                                           });
}

}  // namespace game
