#pragma once

namespace engine {

class TypeRegistry;

// Registers BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, CharacterController and the
// ForceMode enum (for game components that keep a force mode in a field).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
