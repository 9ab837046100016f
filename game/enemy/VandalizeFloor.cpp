/*
 * Lets a call by name win the level through the HUD that the interactable base supplies; without a
 * HUD the call only logs a warning.
 */
#include "game/enemy/VandalizeFloor.h"

#include "game/ui/hud/HUD.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void VandalizeFloor::Reflect(engine::TypeBuilder<VandalizeFloor>& type) {
    type.Base<Interactable>().Method("LevelComplete", &VandalizeFloor::LevelComplete);
}

void VandalizeFloor::LevelComplete() {
    if (HUD* hud = Hud()) {
        hud->ShowLevelWin();
    } else {
        engine::Log::Warning(Describe() + ": no HUD to show the level win");
    }
}

}  // namespace game
