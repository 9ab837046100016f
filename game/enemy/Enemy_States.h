#pragma once

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace game {

// The enemy's animation states: the value written to its animator's integer parameter "State".
// Scene files name them as written here.
enum class Enemy_States : std::int32_t {
    IDLE = 0,
    Walk = 1,
    Run = 2,
    BrushingTeeth = 3,
    Crying = 4,
    Dancing = 5,
    DeathByFire = 6,
    GetHitAndCutDown = 7,
    GettingOutOfPool = 8,
    JumpingIntoPool = 9,
    Kick = 10,
    Attack = 11,
    RunLeft = 12,
    RunRight = 13,
    Scared = 14,
    Scream = 15,
    ShakeTheLadder = 16,
    SneakWalk = 17,
    SuperMagic = 18,
    Swimming = 19,
    ZombieRunning = 20,
};

// Whether reaching a waypoint starts (detect) or stops (notDetect) the enemy's looking for the
// player.
enum class Enemy_States_Detection : std::int32_t {
    detect = 0,
    notDetect = 1,
};

// Registers both enums by name ("Enemy_States", "Enemy_States_Detection"); must run before the
// component types whose fields use them.
void RegisterEnemyStates(engine::TypeRegistry& registry);

}  // namespace game
