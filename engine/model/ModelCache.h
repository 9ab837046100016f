#pragma once

#include "engine/model/ModelAsset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The imported models of a build in one compact file: a short header (magic, format version,
// the hash of what it was made from) and a zlib-compressed body with every model's parts,
// materials, textures and credit. The import tool writes it; the window loads it at start-up.
//
// `sourceHash` identifies the manifest, the catalogs and the importer that made the file, so
// the importer can tell whether a cache is still current without decoding it.
// `catalogsMissing` marks a cache written where the furniture catalogs were not installed:
// it holds no models and the game draws its plain boxes.
class ModelCache {
public:
    static constexpr std::uint32_t kFormatVersion = 1;

    std::uint64_t sourceHash = 0;
    bool catalogsMissing = false;
    std::vector<ModelTexture> textures;
    std::vector<ModelAsset> models;

    // The model by manifest name, or nullptr.
    [[nodiscard]] const ModelAsset* Find(std::string_view name) const;

    // Writes the file (through a temporary next to it, so a reader never sees half a file).
    // Returns false with `error` set on failure.
    bool Write(const std::string& path, std::string* error) const;
    // Reads a whole file; nullopt with `error` naming the file and the fault.
    [[nodiscard]] static std::optional<ModelCache> Read(const std::string& path, std::string* error);
    // Only the header's source hash, or nullopt when the file is missing, foreign or of
    // another format version.
    [[nodiscard]] static std::optional<std::uint64_t> ReadSourceHash(const std::string& path);
};

}  // namespace engine
