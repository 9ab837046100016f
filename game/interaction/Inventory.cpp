/*
 * Stores a copy of the tool list for the level; each call replaces the previous list, and an empty
 * one clears it.
 */
#include "game/interaction/Inventory.h"

#include "game/ui/hud/HUD.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void Inventory::Reflect(engine::TypeBuilder<Inventory>& type) {
    type.Field("hud", &Inventory::hud).Field("allInventoryUIbtns", &Inventory::allInventoryUIbtns);
}

void Inventory::FetchAllTools(const std::vector<ToolsIds>& toolsUsedForLevel) {
    levelTools_ = toolsUsedForLevel;
}

}  // namespace game
