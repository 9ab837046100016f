/*
 * Steps the enemy's patrol through a list of way points on a timer. OnEnable schedules
 * StartRedirect, which starts the coroutine that walks the list, and the position in the list is a
 * member, so it outlives a single run.
 */
#include "game/enemy/RedirectNeighbor.h"

#include "game/enemy/ReactionSupport.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace game {

void RedirectNeighbor::Reflect(engine::TypeBuilder<RedirectNeighbor>& type) {
    type.Field("RedirectPositions", &RedirectNeighbor::RedirectPositions)
        .Field("PosChangeTime", &RedirectNeighbor::PosChangeTime)
        .Field("StartRedirectTime", &RedirectNeighbor::StartRedirectTime)
        .Method("StartRedirect", &RedirectNeighbor::StartRedirect);
}

void RedirectNeighbor::OnEnable() {
    Invoke("StartRedirect", StartRedirectTime);
}

void RedirectNeighbor::StartRedirect() {
    // The object may have been deactivated during the start delay.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(Redirect());
}

engine::Task RedirectNeighbor::Redirect() {
    // With three entries and the default times, redirects happen at 0, 15 and 30 s, and the loop
    // ends at 45 s with count at 3.
    while (count < static_cast<int>(RedirectPositions.size())) {
        const engine::Handle<WayPoint>& entry = RedirectPositions[static_cast<std::size_t>(count)];
        if (WayPoint* point = entry.Get()) {
            // The patrol is looked up at each step, so an enemy that appears later is still found.
            if (WayPointMovement* patrol = ReactionSupport::EnemyPatrol(*this)) patrol->RedirectPath(entry);
            if (auto* box = point->boxCollider()) box->SetEnabled(true);
        } else {
            engine::Log::Warning(Describe() + ": RedirectPositions entry " + std::to_string(count) + " is missing");
        }
        co_await engine::WaitSeconds(PosChangeTime);
        // Counted after the wait, and a missing entry uses up its full wait too.
        ++count;
    }
}

}  // namespace game
