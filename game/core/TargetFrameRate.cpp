/*
 * Hands FrameRate to the engine's time object in Awake; changing the field afterwards does not
 * reach it by itself.
 */
#include "game/core/TargetFrameRate.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TargetFrameRate::Reflect(engine::TypeBuilder<TargetFrameRate>& type) {
    type.Field("FrameRate", &TargetFrameRate::FrameRate);
}

void TargetFrameRate::Awake() { engine().time().SetTargetFrameRate(FrameRate); }

}  // namespace game
