#pragma once

#include "game/interaction/Interactable.h"

namespace game {

// An interactable with the base action, under a name of its own for scene use.
class CollectBucket final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<CollectBucket>& type);
};

}  // namespace game
