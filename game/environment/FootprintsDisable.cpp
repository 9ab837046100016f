/*
 * Polls each frame and hands over from this object to nextFootprints once relatedObject is
 * finished.
 */
#include "game/environment/FootprintsDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void FootprintsDisable::Reflect(engine::TypeBuilder<FootprintsDisable>& type) {
    type.Field("relatedObject", &FootprintsDisable::relatedObject).Field("nextFootprints", &FootprintsDisable::nextFootprints);
}

void FootprintsDisable::Update() {
    if (relatedObject.Id() == engine::ObjectId{}) return;  // never set
    // A null result means the handle was set but no longer resolves, which counts as finished,
    // just like an inactive object.
    engine::GameObject* related = relatedObject.Get();
    if (related && related->activeSelf()) return;
    if (engine::GameObject* next = nextFootprints.Get()) next->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace game
