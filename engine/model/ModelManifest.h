#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// content/models/manifest.json: which catalog models the game imports, and how.
//
//   {"catalogs": ["Scopia.sh3f", ...],            files searched in the catalog folder
//    "textureSize": 256, "maxTriangles": 6000,    defaults for every model
//    "models": {"fridge": {"catalog": "Scopia.sh3f", "id": "fridge",
//                          "maxTriangles": 2000, "textureSize": 128}, ...},
//    "props": {"Fridge": {"model": "fridge", "yaw": 90}, "Counter": [{"model": [...]}, ...], ...}}
//
// `props` is read by the content generators (tools/house/looks.py dresses scene objects of those
// names with ModelRenderers); the importer only checks that each names models of the manifest.
struct ManifestModel {
    std::string name;
    std::string catalog;
    std::string id;
    int maxTriangles = 0;  // 0: the manifest's default
    int textureSize = 0;   // 0: the manifest's default
};

struct ModelManifest {
    std::vector<std::string> catalogs;
    int textureSize = 256;
    int maxTriangles = 6000;
    std::vector<ManifestModel> models;        // in name order
    std::map<std::string, std::vector<std::string>> props;  // object name -> the models dressing it

    // Parses the manifest text; nullopt with `error` naming `source` and the entry at fault.
    [[nodiscard]] static std::optional<ModelManifest> Parse(const std::string& text, const std::string& source,
                                                            std::string* error);
    [[nodiscard]] static std::optional<ModelManifest> Load(const std::string& path, std::string* error);
    [[nodiscard]] const ManifestModel* Find(const std::string& name) const;
};

}  // namespace engine
