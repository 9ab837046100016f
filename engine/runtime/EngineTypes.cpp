#include "engine/runtime/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ScriptedLogger.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<ScriptedLogger>("ScriptedLogger");
}

}  // namespace engine
