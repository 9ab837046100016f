#pragma once

#include "game/interaction/Interactable.h"
#include "game/interaction/ToolsIds.h"

namespace game {

// A tool pick-up: the interactable's action, then the tool goes into the inventory.
class ToolCollection : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<ToolCollection>& type);

    ToolsIds toolId = ToolsIds::Crowbar;

    void onInteraction() override;
};

}  // namespace game
