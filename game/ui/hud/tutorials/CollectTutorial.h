#pragma once

#include "game/interaction/ToolCollection.h"

namespace game {

// The collecting step of the first level: a tool pick-up that, when the player's camera rig
// walks in, also freezes the player, grows its box to 15 m a side (so the turning view never
// leaves it) and turns the view to the tool (mObject) over 1 s. Collecting the tool gives the
// player the controls back.
class CollectTutorial final : public ToolCollection {
public:
    static void Reflect(engine::TypeBuilder<CollectTutorial>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void onInteraction() override;
};

}  // namespace game
