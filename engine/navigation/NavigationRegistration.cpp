/*
 * Binds the surface and agent components to the string names under which the type registry holds
 * them, one Add each.
 */
#include "engine/navigation/NavigationRegistration.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Add<NavMeshSurface>("NavMeshSurface");
    registry.Add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
