#pragma once

#include "game/interaction/Interactable.h"

namespace game {

// A floor the player can tap like any interactable, whose use does nothing; LevelComplete (the
// interactable's HUD shows the level win) is there for scene events and has no caller in the game.
class VandalizeFloor final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<VandalizeFloor>& type);

    void onInteraction() override {}
    void LevelComplete();
};

}  // namespace game
