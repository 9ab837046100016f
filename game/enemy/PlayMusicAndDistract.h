#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class WayPoint;

// An on-enable distraction (a television, a squeaking toy): each time it is enabled the level's
// enemy (the level spawner's scaryChild; without a spawner the object tagged "Enemy") runs to
// distractedWayPoints and this object's first sound source plays.
class PlayMusicAndDistract final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayMusicAndDistract>& type);

    engine::Handle<WayPoint> distractedWayPoints;

    void OnEnable() override;
};

}  // namespace game
