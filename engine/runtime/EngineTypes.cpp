/*
 * Fills the given registry by calling the registration function of each engine area in turn, then
 * adds ScriptedLogger directly under its own name. Runtime's constructor calls it before the game
 * registers its types, so engine types are already present by then.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/input/InputRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "engine/runtime/ScriptedLogger.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterGraphicsTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterTweenTypes(registry);
    RegisterAudioTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
    registry.Add<ScriptedLogger>("ScriptedLogger");
}

}  // namespace engine
