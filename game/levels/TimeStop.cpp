/*
 * Pauses and resumes game time through the engine's one time scale; disabling writes 1 rather than
 * restoring an earlier value.
 */
#include "game/levels/TimeStop.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TimeStop::Reflect(engine::TypeBuilder<TimeStop>&) {}

void TimeStop::OnEnable() { engine().time().SetTimeScale(0.0f); }

void TimeStop::OnDisable() { engine().time().SetTimeScale(1.0f); }

}  // namespace game
