/*
 * Runs a shower that ends by a delayed call and colours the water at the end of the second run.
 * The count lives on this component and goes up in StopShower.
 */
#include "game/enemy/ApplyDie.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ApplyDie::Reflect(engine::TypeBuilder<ApplyDie>& type) {
    type.Field("Die", &ApplyDie::Die)
        .Field("PrevWater", &ApplyDie::PrevWater)
        .Field("WaterColor", &ApplyDie::WaterColor)
        .Field("WaterShower", &ApplyDie::WaterShower)
        .Method("EnableShower", &ApplyDie::EnableShower)
        .Method("StopShower", &ApplyDie::StopShower);
}

void ApplyDie::EnableShower() {
    ReactionSupport::SetShown(WaterShower, true);
    Invoke("StopShower", kShowerSeconds);
}

// The first run finds count 0, raises it to 1 and returns; the next finds 1 and goes on to the
// lasting change.
void ApplyDie::StopShower() {
    ReactionSupport::SetShown(WaterShower, false);
    if (count != 1) {
        ++count;
        return;
    }
    ReactionSupport::SetShown(Die, true);
    ReactionSupport::SetShown(PrevWater, false);
    ReactionSupport::SetShown(WaterColor, true);
    gameObject()->SetActive(false);
}

}  // namespace game
