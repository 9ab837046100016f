#pragma once

#include "game/interaction/ToolPlacer.h"

namespace game {

class OpenDoorByKey;

// The whoopee-cushion trick at a locked door: after the base use the player freezes and turns
// to the door (1 s), the cushion is thrown at 0.8 s (the player's WoopeeCushion), and 10 s later
// the door's lock (CloseddoorReference) lets the player open it normally.
class WoopeeCushionPlacer final : public ToolPlacer {
public:
    static void Reflect(engine::TypeBuilder<WoopeeCushionPlacer>& type);

    engine::Handle<OpenDoorByKey> CloseddoorReference;

    void OnToolPlaced() override;
    // Invoked by name.
    void Throw();
    void UnlockDoor();
};

}  // namespace game
