#pragma once

#include <string>

namespace engine {

// The content folder when none is given: $HH_CONTENT_DIR, else the source tree's content/.
[[nodiscard]] std::string DefaultContentRoot();

}  // namespace engine
