#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers every game component type and enum in REGISTRY (apps pass it to the runtime as
// RuntimeOptions::registerGameTypes). Safe to call more than once.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game
