#pragma once

namespace engine {

class TypeRegistry;

// Registers the tween enums for scene files: "Ease" (Linear, InQuad, ... OutBounce) and
// "LoopType" (None, Restart, PingPong). Safe to call more than once.
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace engine
