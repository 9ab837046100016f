/*
 * Swaps one card for the other after a single delay: Awake schedules NextPart, which makes the
 * whole change in one call. Starting from Awake ties the delay to creation, so switching the
 * object on again does not restart it.
 */
#include "game/levels/cinematics/Level6Cutout.h"

#include "game/enemy/ReactionSupport.h"
#include "game/levels/cinematics/CinematicSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void Level6Cutout::Reflect(engine::TypeBuilder<Level6Cutout>& type) {
    type.Field("cutOutTime", &Level6Cutout::cutOutTime)
        .Field("part1", &Level6Cutout::part1)
        .Field("part2", &Level6Cutout::part2)
        .Field("canvas", &Level6Cutout::canvas)
        .Method("NextPart", &Level6Cutout::NextPart);
}

void Level6Cutout::Awake() { Invoke("NextPart", cutOutTime); }

void Level6Cutout::NextPart() {
    ReactionSupport::SetShown(part1, false);
    ReactionSupport::SetShown(part2, true);
    ReactionSupport::SetShown(canvas, false);
    // Looked up only when needed; without a HUD the cards still change.
    if (HUD* hud = CinematicSupport::FindHud(*this)) hud->EnableHint();
}

}  // namespace game
