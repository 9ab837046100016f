/*
 * Registers the tool enum with the type registry as pairs of name and number, from 0 to 17 without
 * gaps.
 */
#include "game/interaction/ToolsIds.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// The numbers are written out rather than taken from the enumerators, so adding or renumbering a
// tool means changing this table together with the enum. The compiler does not compare the names
// with the enumerators either: they are plain strings, and a lookup has to use the exact spelling,
// such as SquechyCushion for 3.
void RegisterToolsIds(engine::TypeRegistry& registry) {
    registry.AddEnum<ToolsIds>("ToolsIds", {{"Crowbar", 0},
                                            {"Ladder", 1},
                                            {"MasterKey", 2},
                                            {"SquechyCushion", 3},
                                            {"SpellBook", 4},
                                            {"FoodBox", 5},
                                            {"PurpleDie", 6},
                                            {"TV_Remote", 7},
                                            {"Picture", 8},
                                            {"Sword", 9},
                                            {"Soap", 10},
                                            {"ToyDoll", 11},
                                            {"baseballBat", 12},
                                            {"ChocolateSauce", 13},
                                            {"Glue", 14},
                                            {"ToyCat", 15},
                                            {"MatchBox", 16},
                                            {"SummoningCharm", 17}});
}

}  // namespace game
