#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Calls the registered parameterless method `method` on every component of `object` that has
// one. Returns false when none has it (the caller decides whether to warn).
bool SendAnimationEvent(GameObject& object, const std::string& method);

}  // namespace engine
