#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavPath.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Measures how far the enemy is from the player by the corridors: the length of the walkable
// path on the navigation mesh from `origin` to `target`.
class PathFinder final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PathFinder>& type);

    engine::Handle<engine::GameObject> target;  // the enemy
    engine::Handle<engine::GameObject> origin;  // the player
    float dist = 0.0f;  // the last result

    void Start() override;

    // The sum of the distances between consecutive corners of the path from origin to target
    // (a partial path when the target cannot be reached); 0 when there is no path.
    float getWalkAbleDistance();

private:
    engine::NavPath path;
};

}  // namespace game
