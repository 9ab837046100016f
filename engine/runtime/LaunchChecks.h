#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Checks of the command-line values both apps take. Each returns "" when the value is fine, else
// one line saying what is wrong (the app prints it and exits with its bad-arguments code).
namespace launch {

// Upper bound of a run: a day of game time at 60 frames a second.
constexpr double kMaxRunSeconds = 86400.0;
constexpr long long kMaxRunFrames = 86400LL * 60;

std::string CheckSeconds(const char* flag, double seconds);
std::string CheckFrames(const char* flag, long long frames);
// The content folder that will be used (the option's, else the default): it must be a folder.
std::string CheckContentFolder(const std::string& option);
// A file given by a flag: it must be a regular file of at most MAXBYTES.
std::string CheckInputFile(const char* flag, const std::string& path, std::uintmax_t maxBytes);
// --scene: a scene name, not a path.
std::string CheckSceneName(const std::string& name);
// --data-dir when given: a folder name, not empty.
std::string CheckDataDir(const std::string& value);

}  // namespace launch
}  // namespace engine
