#pragma once

#include "game/interaction/Interactable.h"
#include "game/interaction/ToolsIds.h"

namespace engine {
class AudioSource;
}

namespace game {

// A spot where a tool is used (a trap, a lock, a coffin, a shelf of weapons). An
// inventory-dependent spot needs DependancyTool: while the player's rig stands in its zone with
// that tool in the tray, the spot is selected and the tool's slot highlighted, and a tap on the
// tray uses it. A plain spot works through the interaction button, or, as a checkpoint, as soon
// as the player walks in. Using it (OnToolPlaced) reveals mObject after mObjectTime, plays
// mySound, logs, touches the enemy's encounter, wins the level when set, swaps the effects, sets
// the hint index and advances the instruction, and switches the zone off. Subclasses add their
// set pieces.
class ToolPlacer : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<ToolPlacer>& type);

    ToolsIds DependancyTool = ToolsIds::Crowbar;
    bool isCheckPoint = false;
    bool isInventoryDependant = false;
    bool shouldShowTutorial = false;  // first use: the inventory tutorial and a view turn
    engine::Handle<engine::AudioSource> mySound;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The interaction button: uses the spot.
    void onInteraction() override;
    virtual void OnToolPlaced();
    // Shows mObject (invoked by name "EnableMObject").
    void EnableMObject();

protected:
    // Steps of the base use shared with the variants that run their own list.
    void RevealAndEffects();
};

}  // namespace game
