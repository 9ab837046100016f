#pragma once

#include "engine/model/ModelCache.h"
#include "engine/model/ModelManifest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Builds the model cache of a manifest from the catalogs in one folder.
//
// The source hash covers the manifest's text, the importer's version and each named catalog's
// size and modification time, so editing the manifest or updating the package rebuilds the
// cache and anything else reuses it. When none of the named catalogs is installed the cache
// is written empty with `catalogsMissing` set (and the game draws its plain boxes); when some
// are there, a missing one is an error like any other.
class ModelImporter {
public:
    // Bumped whenever the importer makes different data from the same input.
    static constexpr std::uint32_t kVersion = 3;

    enum class Outcome { Reused, Rebuilt, Failed };
    struct Report {
        Outcome outcome = Outcome::Failed;
        std::vector<std::string> errors;  // one line each, naming the model and the file at fault
        bool catalogsMissing = false;
        std::size_t models = 0;
        std::size_t triangles = 0;
    };

    ModelImporter(std::string manifestPath, std::string catalogFolder);

    // Reuses `cachePath` when its source hash matches, else imports and writes it.
    [[nodiscard]] Report Update(const std::string& cachePath, bool force = false);
    // Imports every model of the manifest; nullopt with the errors in `report`.
    [[nodiscard]] std::optional<ModelCache> Import(Report& report);
    // The hash Update compares; nullopt (with `error`) when the manifest cannot be read.
    [[nodiscard]] std::optional<std::uint64_t> SourceHash(std::string* error);

private:
    bool LoadManifest(std::vector<std::string>& errors);

    std::string manifestPath_;
    std::string catalogFolder_;
    std::string manifestText_;
    std::optional<ModelManifest> manifest_;
};

}  // namespace engine
