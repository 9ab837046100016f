/*
 * Gives the object's rigid body one push along its forward direction at start; without a Rigidbody
 * nothing happens.
 */
#include "game/environment/test.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void test::Reflect(engine::TypeBuilder<test>& type) { (void)type; }

void test::Start() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->AddForce(transform().forward() * 500.0f);
}

}  // namespace game
