/*
 * Supplies the reflection hook of a component that has nothing to register.
 */
#include "game/environment/TestScript.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void TestScript::Reflect(engine::TypeBuilder<TestScript>& type) { (void)type; }

}  // namespace game
