#pragma once

#include <string>

namespace engine {

// The content folder when none is given: $HH_CONTENT_DIR; else, for an installed game, the
// content installed beside the binary (<bin>/../share/hushhouse/content); else the source
// tree's content/.
[[nodiscard]] std::string DefaultContentRoot();

}  // namespace engine
