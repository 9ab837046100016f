#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Shows the player the kid: when the player walks in, the instruction bar moves on, the kid
// walks on to his next waypoint and the player stands still; 10 s later the bar moves on again
// and the player walks at 3 m/s. Acts once (its collider switches off).
class ShowNeighbourTutorial final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowNeighbourTutorial>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    // Invoked by name 10 s after the entry.
    void ReleasePlayer();

private:
    void SetPlayerSpeed(float speed) const;
};

}  // namespace game
