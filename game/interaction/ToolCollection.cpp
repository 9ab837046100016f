/*
 * Extends the inherited interaction with one step, handing toolId to the inventory.
 */
#include "game/interaction/ToolCollection.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/interaction/Inventory.h"

namespace game {

void ToolCollection::Reflect(engine::TypeBuilder<ToolCollection>& type) {
    type.Base<Interactable>().Field("toolId", &ToolCollection::toolId);
}

void ToolCollection::onInteraction() {
    // The base action runs first, so it has already taken place when a missing inventory leaves
    // the tool uncollected.
    Interactable::onInteraction();
    if (Inventory* inventory = FindInventory()) {
        inventory->AddTool(toolId);
    } else {
        engine::Log::Warning(Describe() + ": no Inventory in the scene to take the tool");
    }
}

}  // namespace game
