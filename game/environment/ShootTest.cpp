/*
 * A test aid that aims its object once and reports certain hits to the log.
 */
#include "game/environment/ShootTest.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void ShootTest::Reflect(engine::TypeBuilder<ShootTest>& type) { type.Field("Target", &ShootTest::Target); }

void ShootTest::Start() {
    // The aim is taken from where Target is at the start; a target that moves later is not
    // followed, and without one the rotation stays as placed.
    if (engine::GameObject* target = Target.Get()) transform().LookAt(target->transform().position());
}

void ShootTest::OnCollisionEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::DESTRUCTABLE)) engine::Log::Info(Describe() + ": hit " + other.gameObject()->name());
}

}  // namespace game
