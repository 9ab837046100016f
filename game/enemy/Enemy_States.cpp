/*
 * Registers the two enemy enums with the type registry, each as a list of name and number pairs.
 * The names are what scene files write and the numbers are what the enumerators hold, so the
 * registry turns one into the other. The call keeps no state of its own.
 */
#include "game/enemy/Enemy_States.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterEnemyStates(engine::TypeRegistry& registry) {
    // The pairs repeat the enumerators of Enemy_States by hand, and the compiler does not compare
    // the two lists. A new or renumbered state must change in both: "Kick" has to stay 10 here as
    // long as the enumerator is 10.
    registry.AddEnum<Enemy_States>("Enemy_States", {
                                                       {"IDLE", 0},
                                                       {"Walk", 1},
                                                       {"Run", 2},
                                                       {"BrushingTeeth", 3},
                                                       {"Crying", 4},
                                                       {"Dancing", 5},
                                                       {"DeathByFire", 6},
                                                       {"GetHitAndCutDown", 7},
                                                       {"GettingOutOfPool", 8},
                                                       {"JumpingIntoPool", 9},
                                                       {"Kick", 10},
                                                       {"Attack", 11},
                                                       {"RunLeft", 12},
                                                       {"RunRight", 13},
                                                       {"Scared", 14},
                                                       {"Scream", 15},
                                                       {"ShakeTheLadder", 16},
                                                       {"SneakWalk", 17},
                                                       {"SuperMagic", 18},
                                                       {"Swimming", 19},
                                                       {"ZombieRunning", 20},
                                                   });
    // Here detect is 0, so a zero value means that looking starts.
    registry.AddEnum<Enemy_States_Detection>("Enemy_States_Detection", {{"detect", 0}, {"notDetect", 1}});
}

}  // namespace game
