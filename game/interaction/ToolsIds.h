#pragma once

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace game {

// The tools the player can collect. The numbers are saved in the persistent inventory, so a
// value never changes.
enum class ToolsIds : int32_t {
    Crowbar = 0,
    Ladder = 1,
    MasterKey = 2,
    SquechyCushion = 3,
    SpellBook = 4,
    FoodBox = 5,
    PurpleDie = 6,
    TV_Remote = 7,
    Picture = 8,
    Sword = 9,
    Soap = 10,
    ToyDoll = 11,
    baseballBat = 12,
    ChocolateSauce = 13,
    Glue = 14,
    ToyCat = 15,
    MatchBox = 16,
    SummoningCharm = 17,
};

// Registers the enum "ToolsIds" (scene files name tools by these names or by number).
void RegisterToolsIds(engine::TypeRegistry& registry);

}  // namespace game
