/*
 * Startup option checks that share one convention: an empty string means the value is accepted,
 * anything else is a complete message for the user. The checks are independent and keep no state.
 * Those that touch the disk use error codes, so a filesystem failure becomes a message instead of
 * an exception.
 */
#include "engine/runtime/LaunchChecks.h"

#include "engine/core/ContentRoot.h"
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace engine::launch {
namespace {

namespace fs = std::filesystem;

// Stream formatting keeps tiny values visible: 1e-7 prints as 1e-07, where std::to_string would
// give 0.000000.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::string CheckSeconds(const char* flag, double seconds) {
    // NaN, infinities, zero and negatives all fall through to the message.
    if (std::isfinite(seconds) && seconds > 0.0 && seconds <= kMaxRunSeconds) return {};
    return std::string(flag) + " takes a number of seconds above 0 and at most " + Text(kMaxRunSeconds) + ", got " +
           Text(seconds);
}

std::string CheckFrames(const char* flag, long long frames) {
    if (frames >= 1 && frames <= kMaxRunFrames) return {};
    return std::string(flag) + " takes a number of frames from 1 to " + std::to_string(kMaxRunFrames) + ", got " +
           std::to_string(frames);
}

std::string CheckContentFolder(const std::string& option) {
    const std::string folder = option.empty() ? DefaultContentRoot() : option;
    std::error_code ec;
    // False also when the lookup itself fails, so an unreadable path is reported as not found.
    if (fs::is_directory(folder, ec)) return {};
    return "content folder " + folder + " not found";
}

std::string CheckInputFile(const char* flag, const std::string& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return std::string(flag) + ": " + path + " not found";
    // Links are followed, so a link to a regular file passes; directories and pipes stop before
    // the size query.
    if (!fs::is_regular_file(status)) return std::string(flag) + ": " + path + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::string(flag) + ": cannot read " + path + " (" + ec.message() + ")";
    // A file exactly at the limit passes. The shift rounds down to whole MB, so 2.5 MB reads as 2
    // MB.
    if (size > maxBytes)
        return std::string(flag) + ": " + path + " is " + std::to_string(size >> 20) + " MB, over the limit of " +
               std::to_string(maxBytes >> 20) + " MB";
    return {};
}

std::string CheckSceneName(const std::string& name) {
    if (SceneLoader::IsSceneName(name)) return {};
    return "--scene takes a scene name (a file name under the content folder's scenes/, without a folder), got '" +
           name + "'";
}

std::string CheckDataDir(const std::string& value) {
    if (!value.empty()) return {};
    return "--data-dir needs a folder name";
}

}  // namespace engine::launch
