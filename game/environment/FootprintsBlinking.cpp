/*
 * Steps one highlight object through a list of footprints from a coroutine. The place in the list
 * is local to each run, so enabling again begins at the first print.
 */
#include "game/environment/FootprintsBlinking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void FootprintsBlinking::Reflect(engine::TypeBuilder<FootprintsBlinking>& type) {
    type.Field("footprints", &FootprintsBlinking::footprints)
        .Field("highlightedFootstep", &FootprintsBlinking::highlightedFootstep)
        .Field("count", &FootprintsBlinking::count);
}

void FootprintsBlinking::OnEnable() { StartCoroutine(Walk()); }

engine::Task FootprintsBlinking::Walk() {
    std::size_t next = 0;
    while (gameObject()->activeInHierarchy() && !footprints.empty()) {
        // Checked before each use of the index, so it stays valid even if the list got shorter
        // during the wait.
        if (next >= footprints.size()) next = 0;
        engine::GameObject* print = footprints[next].Get();
        engine::GameObject* highlight = highlightedFootstep.Get();
        if (print && highlight) {
            highlight->transform().SetPositionAndRotation(print->transform().position(), print->transform().rotation());
        }
        // Advances even when a handle did not resolve, so a missing print does not stall the
        // trail.
        ++next;
        co_await engine::WaitSeconds(0.2f);
    }
}

}  // namespace game
