/*
 * Hides an object on activation and queues its return. The hiding comes first, so the object stays
 * out of sight for the whole of Time, 2 s by default.
 */
#include "game/levels/EnableObject.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void EnableObject::Reflect(engine::TypeBuilder<EnableObject>& type) {
    type.Field("Object", &EnableObject::Object)
        .Field("Time", &EnableObject::Time)
        .Method("ShowObject", &EnableObject::ShowObject);
}

void EnableObject::OnEnable() {
    ReactionSupport::SetShown(Object, false);
    Invoke("ShowObject", Time);
}

void EnableObject::ShowObject() { ReactionSupport::SetShown(Object, true); }

}  // namespace game
