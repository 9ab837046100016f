/*
 * Springs both halves of the trap in a single OnEnable pass, finding its objects by tag each time.
 * The halves are independent: a missing trap or door does not keep the enemy from burning.
 */
#include "game/environment/TurnFireOn.h"

#include "game/core/Constant.h"
#include "game/environment/EnableFire.h"
#include "game/interaction/OpenDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TurnFireOn::Reflect(engine::TypeBuilder<TurnFireOn>& type) { (void)type; }

void TurnFireOn::OnEnable() {
    if (engine::GameObject* trap = scene().FindWithTag("Trap")) {
        if (auto* door = trap->GetComponent<OpenDoor>()) {
            door->DoorTriggerClose();
        } else {
            engine::Log::Warning(Describe() + ": the object tagged Trap has no OpenDoor to close");
        }
    }
    // With no enemy, or one without EnableFire, fire is null and this half ends silently.
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (EnableFire* fire = enemy ? enemy->GetComponent<EnableFire>() : nullptr) {
        fire->TurnOnFire();
        engine::Log::Info(Describe() + ": the trap shuts and " + enemy->name() + " catches fire");
    }
}

}  // namespace game
