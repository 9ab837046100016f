#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Ease curves of the UI transitions (Easing). Scene files name them as written here.
enum class EaseType { Linear = 0, EaseInQuad = 1, EaseOutQuad = 2 };

void RegisterEaseType(engine::TypeRegistry& registry);

}  // namespace game
