/*
 * Takes the first content folder on offer: the environment override, then the installed one, then
 * a build-time fallback.
 */
#include "engine/core/ContentRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The content of an installed game, found from the running binary's own path.
std::string InstalledContent() {
#ifdef HH_INSTALL_CONTENT_FROM_BIN
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed lookup arrives in ec instead of throwing, and the empty result sends the caller to
    // its fallback.
    if (ec || binary.empty()) return {};
    const std::filesystem::path content = (binary.parent_path() / HH_INSTALL_CONTENT_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(content / "scenes", ec)) return content.string();
#endif
    return {};
}

}  // namespace

std::string DefaultContentRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("HH_CONTENT_DIR"); env && *env) return env;
    if (std::string installed = InstalledContent(); !installed.empty()) return installed;
#ifdef HH_SOURCE_DIR
    return std::string(HH_SOURCE_DIR) + "/content";
#else
    return "content";
#endif
}

}  // namespace engine
