/*
 * Chains objects shown one after another: each waits its own time from Start, shows its successor
 * and then deactivates itself, so a chain needs just its first object active.
 */
#include "game/levels/ActivatingDemo.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ActivatingDemo::Reflect(engine::TypeBuilder<ActivatingDemo>& type) {
    type.Field("nextObj", &ActivatingDemo::nextObj)
        .Field("time", &ActivatingDemo::time)
        .Method("ShowNext", &ActivatingDemo::ShowNext);
}

void ActivatingDemo::Start() { Invoke("ShowNext", time); }

void ActivatingDemo::ShowNext() {
    ReactionSupport::SetShown(nextObj, true);
    gameObject()->SetActive(false);
}

}  // namespace game
