/*
 * Turns a trigger entry into switching one object on or off. Colliders without the enemy tag are
 * ignored, and with Cinematic unset an entry does nothing.
 */
#include "game/levels/cinematics/EnableCinematic.h"

#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void EnableCinematic::Reflect(engine::TypeBuilder<EnableCinematic>& type) {
    type.Field("Cinematic", &EnableCinematic::Cinematic).Field("Disable", &EnableCinematic::Disable);
}

void EnableCinematic::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    if (engine::GameObject* cinematic = Cinematic.Get()) {
        engine::Log::Info(Describe() + ": " + cinematic->Path() + (Disable ? " stopped" : " started"));
        // Sets a fixed state rather than toggling, so a second enemy entering asks for the same
        // result again.
        cinematic->SetActive(!Disable);
    }
}

}  // namespace game
