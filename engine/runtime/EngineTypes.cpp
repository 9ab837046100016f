#include "engine/runtime/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/runtime/ScriptedLogger.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterGraphicsTypes(registry);
    registry.Add<ScriptedLogger>("ScriptedLogger");
}

}  // namespace engine
