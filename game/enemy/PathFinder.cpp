/*
 * Measures walking distance on demand: getWalkAbleDistance asks the navigation system for a path
 * between two objects, then stores and returns its length.
 */
#include "game/enemy/PathFinder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavigationSystem.h"

namespace game {

void PathFinder::Reflect(engine::TypeBuilder<PathFinder>& type) {
    type.Field("target", &PathFinder::target).Field("origin", &PathFinder::origin).Field("dist", &PathFinder::dist);
}

void PathFinder::Start() { path.Clear(); }

float PathFinder::getWalkAbleDistance() {
    // Cleared first, so a missing end or navigation module gives 0 and not the previous
    // measurement.
    dist = 0.0f;
    const engine::GameObject* from = origin.Get();
    const engine::GameObject* to = target.Get();
    const auto* navigation = engine().GetModule<engine::NavigationSystem>();
    if (!from || !to || !navigation) return dist;
    // The path member is refilled on each call and holds the latest route.
    navigation->CalculatePath(from->transform().position(), to->transform().position(), path);
    dist = path.Length();
    return dist;
}

}  // namespace game
