#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Checks one asset file; returns one line per problem.
using AssetValidator = std::function<std::vector<std::string>(const std::filesystem::path& file)>;

// Validates every file under the content folder: scenes and templates through the scene loader
// (every problem, not just the first), sound clips by decoding them, other JSON by parsing, and
// any folder with a registered validator through it. Types must be registered first.
class ContentCheck {
public:
    // `folder` is relative to the content root (e.g. "animation"); `extension` like ".json".
    static void RegisterValidator(const std::string& folder, const std::string& extension, AssetValidator validator);
    [[nodiscard]] static std::vector<std::string> Run(const std::string& contentRoot, int* filesChecked = nullptr);
    // Runs the check, prints one line per problem and a summary to standard output; returns the
    // exit code of the checking tools (0 clean, 1 problems).
    static int Report(const std::string& contentRoot);
};

}  // namespace engine
