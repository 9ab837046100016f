#pragma once

#include "game/enemy/EnemyInteraction.h"

namespace game {

// A trap that only calls the enemy: activated, it sends him to its waypoint; his arrival shows
// reactionCam (if set) and nothing more.
class OnThroneTrap final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<OnThroneTrap>& type);
};

}  // namespace game
