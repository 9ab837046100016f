/*
 * Sends a level's design event once as the player's camera rig passes, then switches the trigger
 * off so that it can't be sent twice.
 */
#include "game/levels/TriggerForLogEvent.h"

#include "game/core/Constant.h"
#include "game/levels/LevelScriptSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerForLogEvent::Reflect(engine::TypeBuilder<TriggerForLogEvent>& type) {
    type.Field("logEvent", &TriggerForLogEvent::logEvent);
}

void TriggerForLogEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM)) return;
    if (logEvent.empty()) return;
    // In level 4 a logEvent of "Stairs" is sent as "Level4:Stairs".
    Constant::LogDesignEvent(LevelScriptSupport::LevelEvent(logEvent));
    gameObject()->SetActive(false);
}

}  // namespace game
