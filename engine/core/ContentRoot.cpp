/*
 * Picks the content folder: a non-empty HH_CONTENT_DIR wins, then the compile-time HH_SOURCE_DIR,
 * then relative "content".
 */
#include "engine/core/ContentRoot.h"

#include <cstdlib>

namespace engine {

std::string DefaultContentRoot() {
    if (const char* env = std::getenv("HH_CONTENT_DIR"); env && *env) return env;
#ifdef HH_SOURCE_DIR
    return std::string(HH_SOURCE_DIR) + "/content";
#else
    return "content";
#endif
}

}  // namespace engine
