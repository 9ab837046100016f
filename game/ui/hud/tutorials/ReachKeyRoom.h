#pragma once

#include "game/levels/TriggerForLogEvent.h"

namespace game {

// The third level's key room (a progress mark for the player's camera rig): the first visit
// ever (stored "KeyroomReach" 0 -> 1) gives the kid a 45 s encounter delay and starts the
// inventory tutorial (ManageLevel3Tutorials::ShowHintForInventory); every visit sends its
// logEvent, drops a hint pointer still at the key-room record, ends the guide arrow and switches
// the trigger off.
class ReachKeyRoom final : public TriggerForLogEvent {
public:
    static void Reflect(engine::TypeBuilder<ReachKeyRoom>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
