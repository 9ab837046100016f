/*
 * Works out where saved data and run state live, without creating either folder. FromEnvironment
 * gathers the raw inputs once, and the two Resolve functions then choose from those inputs, trying
 * the most specific place first. Only absolute environment paths count; the last resort is a
 * folder under the working directory, reported with a warning.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr const char* kAppFolder = "hushhouse";

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> AccountHome() {
    // sysconf may answer -1 for "no fixed limit"; 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An account without an entry is not an error to getpwuid_r: it returns 0 and leaves found
    // null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    if (!found->pw_dir) return std::nullopt;
    return std::string(found->pw_dir);
}

// Falls back to the path as given when the working folder cannot be read.
std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

}  // namespace

DataDirectoryInputs DataDirectoryInputs::FromEnvironment(std::string_view dataDirOption) {
    DataDirectoryInputs inputs;
    inputs.dataDirOption = std::string(dataDirOption);
    inputs.xdgDataHome = Environment("XDG_DATA_HOME");
    inputs.xdgStateHome = Environment("XDG_STATE_HOME");
    inputs.home = Environment("HOME");
    // An empty HOME counts as unset, so the account's home replaces it.
    if (!inputs.home || inputs.home->empty()) inputs.home = AccountHome();
    return inputs;
}

std::filesystem::path ResolveDataDirectory(const DataDirectoryInputs& inputs) {
    // Unlike the environment values, a relative option is accepted and resolved against the
    // working folder.
    if (!inputs.dataDirOption.empty()) return Absolute(inputs.dataDirOption);
    if (inputs.xdgDataHome && !inputs.xdgDataHome->empty()) {
        const std::filesystem::path xdg(*inputs.xdgDataHome);
        // A relative value falls through to the home folder instead of being resolved.
        if (xdg.is_absolute()) return (xdg / kAppFolder).lexically_normal();
    }
    if (inputs.home && !inputs.home->empty()) {
        const std::filesystem::path home(*inputs.home);
        if (home.is_absolute()) return (home / ".local" / "share" / kAppFolder).lexically_normal();
    }
    const std::filesystem::path fallback = Absolute("hushhouse-data");
    Log::Warning("data folder: no absolute XDG_DATA_HOME or home folder; using " + fallback.string());
    return fallback;
}

std::filesystem::path ResolveStateDirectory(const DataDirectoryInputs& inputs) {
    if (inputs.xdgStateHome && !inputs.xdgStateHome->empty()) {
        const std::filesystem::path xdg(*inputs.xdgStateHome);
        if (xdg.is_absolute()) return (xdg / kAppFolder).lexically_normal();
    }
    if (inputs.home && !inputs.home->empty()) {
        const std::filesystem::path home(*inputs.home);
        if (home.is_absolute()) return (home / ".local" / "state" / kAppFolder).lexically_normal();
    }
    const std::filesystem::path fallback = Absolute("hushhouse-state");
    Log::Warning("state folder: no absolute XDG_STATE_HOME or home folder; using " + fallback.string());
    return fallback;
}

}  // namespace engine
