#pragma once

#include "game/enemy/EnemyInteraction.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The fire set piece's enemy reaction: the enemy is sent to its waypoint when it is shown, with
// no reaction of its own on arrival.
class BurningEffect final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<BurningEffect>& type);
};

}  // namespace game
