/*
 * Holds plain data and registers its fields so that each tool can be configured separately.
 */
#include "game/interaction/Tool.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiReflection.h"

namespace game {

void Tool::Reflect(engine::TypeBuilder<Tool>& type) {
    type.Field("id", &Tool::id).Field("toolSprite", &Tool::toolSprite).Field("canUseMultipleTime", &Tool::canUseMultipleTime);
}

}  // namespace game
