#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Play modes of the UI transitions: once, restart at each end, or there and back.
enum class TweenType { Once = 0, Loop = 1, PingPong = 2 };

void RegisterTweenType(engine::TypeRegistry& registry);

}  // namespace game
