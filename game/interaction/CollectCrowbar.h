#pragma once

#include "game/interaction/Interactable.h"

namespace game {

// An interactable that, after the base action, switches its cageCollider on.
class CollectCrowbar final : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<CollectCrowbar>& type);

    engine::Handle<engine::Collider> cageCollider;

    void onInteraction() override;
};

}  // namespace game
