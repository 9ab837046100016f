/*
 * Moves an object's local scale between two vectors. The reset methods snap it to either end,
 * while ApplyValueAt sets the eased scale for time t, measured against the duration and easing
 * held in currentParam_.
 */
#include "game/environment/TransitionScale.h"

#include "game/environment/Easing.h"
#include "game/environment/TransitionParamsReflection.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiReflection.h"

namespace game {

void TransitionScale::Reflect(engine::TypeBuilder<TransitionScale>& type) {
    type.Field("from", &TransitionScale::from).Field("to", &TransitionScale::to);
    ReflectTween<TransitionScale>(type);
}

void TransitionScale::resetPositionToBegin() { transform().SetLocalScale(from); }

void TransitionScale::resetPositionToEnd() { transform().SetLocalScale(to); }

void TransitionScale::ApplyValueAt(float t) {
    transform().SetLocalScale(Easing::changeVector3(from, to, t, currentParam_.duration, currentParam_.easing));
}

}  // namespace game
