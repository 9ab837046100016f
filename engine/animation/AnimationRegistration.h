#pragma once

namespace engine {

class TypeRegistry;

// Registers the animation components ("Animator", "Animation") and the enum
// "AnimatorUpdateMode" (Normal, UnscaledTime). Safe to call more than once.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
