#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether NAME is a key name the window can report (lower case): "a".."z", "0".."9",
// "f1".."f12", "escape", "space", "return", "left shift", ..., or one printable character
// ("-", "[", ...).
[[nodiscard]] bool IsKeyName(std::string_view name);
// A short list of the names, for messages.
[[nodiscard]] std::string KeyNameHint();

}  // namespace engine
