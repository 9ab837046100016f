/*
 * Chains two timed reveals: Awake schedules the first by name and the first schedules the second,
 * so the two waits add up.
 */
#include "game/levels/cinematics/ScientistCinematic.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void ScientistCinematic::Reflect(engine::TypeBuilder<ScientistCinematic>& type) {
    type.Field("wait1", &ScientistCinematic::wait1)
        .Field("wait2", &ScientistCinematic::wait2)
        .Field("particalEffect1", &ScientistCinematic::particalEffect1)
        .Field("particalEffect2", &ScientistCinematic::particalEffect2)
        .Method("ShowFirstEffect", &ScientistCinematic::ShowFirstEffect)
        .Method("ShowSecondEffect", &ScientistCinematic::ShowSecondEffect);
}

void ScientistCinematic::Awake() { Invoke("ShowFirstEffect", wait1); }

void ScientistCinematic::ShowFirstEffect() {
    ReactionSupport::SetShown(particalEffect1, true);
    // Queued here rather than in Awake so that wait2 counts from the first reveal: waits of 2 and
    // 3 show the second effect about 5 s after Awake.
    Invoke("ShowSecondEffect", wait2);
}

void ScientistCinematic::ShowSecondEffect() { ReactionSupport::SetShown(particalEffect2, true); }

}  // namespace game
