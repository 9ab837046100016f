#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hushhouse {

struct SimOptions {
    std::string scene;       // by name; empty: the first scene of the build list
    std::string sceneFile;   // by path (wins over scene)
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string until;       // stop when a log line contains this text
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::vector<std::pair<std::string, std::string>> sets;  // saved values preset before loading
    std::vector<std::string> gets;                          // saved values printed after the run
    std::optional<std::string> tools;  // the saved tool list preset before loading ("0,14": ids, commas)
    std::string inputFile;
    std::string contentRoot;
    std::string ads = "success";  // rewarded-video answers: success, fail or nofill
    std::string language;         // chosen as in the settings panel (stored)
    // As the menu's level button before the scene loads: CurrEP := episode, CurrLevel := level,
    // and the level stored as the episode's current level.
    std::optional<int> level;
    int episode = 1;
    // Seeded random touches and keys every frame (soak runs), alongside any input script.
    std::optional<uint64_t> randomInput;
    // Log the process's resident memory after loading and at the end.
    bool reportMemory = false;
};

// Exit codes of the headless runner.
enum SimExit : int {
    kSimOk = 0,
    kSimLoadFailed = 1,
    kSimUsage = 2,
    kSimUntilNotFound = 3,
};

// Runs a scene headless at a fixed 1/60 s per frame, printing the game log to standard output.
int RunSim(const SimOptions& options);

// "digits store an integer": an optional minus sign and decimal digits that fit 32 bits.
[[nodiscard]] bool IsIntegerText(const std::string& value, int32_t* out = nullptr);

}  // namespace hushhouse
