#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The third level's hint tutorial zone (shown by ManageLevel3Tutorials): when the player walks
// in, it stops the player and shows the hint tutorial panel: while the key room is unreached it
// tells the player to use the hint to find it (stored "Level3HintTutorial" 1); once the key room
// was reached, and no guide arrow is up, it tells the player to use the hint to learn using an
// item (stored 2). Either way the zone then switches itself off.
class Level3HintTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Level3HintTutorial>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
