#pragma once

#include "game/interaction/ToolsIds.h"

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// One tool the game knows (the inventory's list): its id, its tray icon, and whether it stays
// selected after a use so the same spot can be used again.
class Tool final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Tool>& type);

    ToolsIds id = ToolsIds::Crowbar;
    engine::Sprite toolSprite;
    bool canUseMultipleTime = false;
};

}  // namespace game
