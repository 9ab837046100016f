/*
 * Logs a tap under the component's own description and changes no game state.
 */
#include "game/levels/MagicObjectScript.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void MagicObjectScript::Reflect(engine::TypeBuilder<MagicObjectScript>&) {}

void MagicObjectScript::OnMouseDown() { engine::Log::Info(Describe() + ": tapped"); }

}  // namespace game
