#pragma once

namespace engine {

class TypeRegistry;

// Registers the on-screen control components (Joystick, TouchPad).
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
