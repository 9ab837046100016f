/*
 * Turns off random waypoint choice for the patrol on the same object when the current level
 * matches kLevel; nothing here turns it back on.
 */
#include "game/enemy/DisableRandomMovement.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DisableRandomMovement::Reflect(engine::TypeBuilder<DisableRandomMovement>&) {}

void DisableRandomMovement::OnEnable() {
    if (Constant::CurrLevel != kLevel) return;
    if (auto* patrol = gameObject()->GetComponent<WayPointMovement>()) patrol->moveRandomInWayPoints = false;
}

}  // namespace game
