#pragma once

#include "game/interaction/Interactable.h"

namespace game {

// An interactable with the base action, under a name of its own for scene use.
class LockedDoor final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<LockedDoor>& type);
};

}  // namespace game
