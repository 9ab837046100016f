/*
 * Adds the animator's clock enum and three component classes to the type registry under fixed text
 * names. Enum values are listed by hand with their integers, so a new enumerator needs its own
 * pair here.
 */
#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ProceduralGait.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.AddEnum<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", static_cast<int>(AnimatorUpdateMode::Normal)},
                                                                {"UnscaledTime", static_cast<int>(AnimatorUpdateMode::UnscaledTime)}});
    registry.Add<Animator>("Animator");
    registry.Add<Animation>("Animation");
    registry.Add<ProceduralGait>("ProceduralGait");
}

}  // namespace engine
