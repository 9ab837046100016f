/*
 * Enters the physics component types and one enum into the registry passed in, each under its own
 * type name as text.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The integers are cast from the enumerators themselves, so the registered values follow
    // ForceMode if its numbering changes.
    registry.AddEnum<ForceMode>("ForceMode", {{"Force", static_cast<int>(ForceMode::Force)},
                                              {"Impulse", static_cast<int>(ForceMode::Impulse)}});
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<Rigidbody>("Rigidbody");
    registry.Add<CharacterController>("CharacterController");
}

}  // namespace engine
