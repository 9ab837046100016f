#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine component type and enum (physics, navigation, animation, tweens, sound,
// UI, input and the runtime's own) in the one registry. Safe to call more than once.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
