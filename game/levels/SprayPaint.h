#pragma once

#include "game/interaction/Interactable.h"

namespace game {

// An interactable with no action of its own (the base use, e.g. its target effect).
class SprayPaint final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<SprayPaint>& type);
};

}  // namespace game
