#pragma once

namespace engine {

class TypeRegistry;

// Registers NavMeshSurface and NavMeshAgent.
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
