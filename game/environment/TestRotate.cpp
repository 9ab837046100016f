/*
 * Supplies the reflection hook of TestRotate, which registers no fields or methods.
 */
#include "game/environment/TestRotate.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void TestRotate::Reflect(engine::TypeBuilder<TestRotate>& type) { (void)type; }

}  // namespace game
