/*
 * Supplies the position part of a UI tween: the overrides turn a begin, end or in-between request
 * into an anchored position. All three go through Place, which does nothing without a
 * RectTransform.
 */
#include "game/environment/TransitionMove.h"

#include "game/environment/Easing.h"
#include "game/environment/TransitionParamsReflection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"

namespace game {

void TransitionMove::Reflect(engine::TypeBuilder<TransitionMove>& type) {
    type.Field("from", &TransitionMove::from).Field("to", &TransitionMove::to);
    ReflectTween<TransitionMove>(type);
}

void TransitionMove::Awake() {
    rectTransform_ = gameObject()->GetComponent<engine::RectTransform>();
    // Reported once here, because Place skips a missing component silently on every call.
    if (!rectTransform_.Get()) engine::Log::Warning(Describe() + ": no RectTransform to move; the transition does nothing");
}

void TransitionMove::Place(glm::vec2 position) {
    if (engine::RectTransform* rect = rectTransform_.Get()) rect->SetAnchoredPosition(position);
}

void TransitionMove::resetPositionToBegin() { Place(from); }

void TransitionMove::resetPositionToEnd() { Place(to); }

void TransitionMove::ApplyValueAt(float t) {
    // Duration and easing are read from currentParam_ on each call, so a change of timing set
    // takes effect at the next step.
    Place(Easing::changeVector2(from, to, t, currentParam_.duration, currentParam_.easing));
}

}  // namespace game
