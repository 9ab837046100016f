#pragma once

#include "game/interaction/ToolPlacer.h"

namespace game {

// The fight spot: every use strikes with the scene's UseSword. It runs its own list (reveal,
// sound, win, effects, hint and log, encounter flags, hint index) and neither hides the button
// nor switches its zone off, so the multi-use sword can strike again.
class SwordAsToolPlacer final : public ToolPlacer {
public:
    static void Reflect(engine::TypeBuilder<SwordAsToolPlacer>& type);

    void OnToolPlaced() override;
};

}  // namespace game
