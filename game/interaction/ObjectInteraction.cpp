/*
 * Adds one to a shared counter per player entry; nothing here lowers it, so walking out and back
 * in counts twice.
 */
#include "game/interaction/ObjectInteraction.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

namespace game {

void ObjectInteraction::Reflect(engine::TypeBuilder<ObjectInteraction>& type) { (void)type; }

void ObjectInteraction::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) ++Constant::objectsCounter;
}

}  // namespace game
