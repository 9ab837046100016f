#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The hint tutorial on a solid object of the level (the locked gate's blocker): the first time
// the player bumps into it in a level load (and only while the stored hint-tutorial mark is 0),
// the player stops, the hint button is pointed at record 0 and the hint tutorial panel tells the
// player to use it.
class ShowTutorialHint final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowTutorialHint>& type);

    bool isHintTutorialShow = false;  // set once this piece showed the hint tutorial

    void OnCollisionEnter(engine::Collider& other) override;
};

}  // namespace game
