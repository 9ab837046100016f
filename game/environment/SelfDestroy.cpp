/*
 * Schedules the removal of its own object through the scene's delayed destroy. The delay is read
 * in Start, so it must be set before then.
 */
#include "game/environment/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void SelfDestroy::Reflect(engine::TypeBuilder<SelfDestroy>& type) {
    type.Field("selfDestroyTime", &SelfDestroy::selfDestroyTime);
}

void SelfDestroy::Start() { scene().Destroy(*gameObject(), selfDestroyTime); }

}  // namespace game
