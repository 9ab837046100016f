#pragma once

#include "engine/model/ModelAsset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class CatalogArchive;
struct CatalogEntry;

struct ObjImportOptions {
    int maxTriangles = 6000;  // meshes with more are simplified down to about this many
    int textureSize = 256;    // textures are halved until neither side is larger
};

// A model with the textures its materials name (ModelMaterial::texture indexes `textures`).
struct ObjImportResult {
    ModelAsset model;
    std::vector<ModelTexture> textures;
};

// Reads a file next to the OBJ by its name as the OBJ or MTL writes it; nullopt when missing.
using ObjFileReader = std::function<std::optional<std::string>(const std::string& name)>;

// Turns OBJ text and its MTL files into a drawable model:
// - faces triangulated, grouped into one part per material, duplicate vertices merged, meshes
//   past `maxTriangles` simplified (meshoptimizer) and reordered for the vertex cache;
// - faces without normals get their face normal;
// - the catalog's rotation applied, then the model scaled to the catalog's size (centimetres:
//   width along x, height along y, depth along z), centred on x and z, standing on y = 0;
// - mirrored across x, because the catalog's axes are right-handed and the engine's are not:
//   the model's front stays +z and its left stays its left;
// - materials keep their diffuse colour and opacity; a textured one draws its texture
//   unmodulated (white), textures decoded and halved down to `textureSize`.
// Errors name the model and the file at fault (a missing MTL or texture among them).
[[nodiscard]] std::optional<ObjImportResult> ImportObj(const std::string& objText, const ObjFileReader& readFile,
                                                       const CatalogEntry& entry, const ObjImportOptions& options,
                                                       std::string* error);

// ImportObj on the entry's OBJ inside a catalog archive (files resolved next to it).
[[nodiscard]] std::optional<ObjImportResult> ImportCatalogModel(const CatalogArchive& archive, const CatalogEntry& entry,
                                                                const ObjImportOptions& options, std::string* error);

}  // namespace engine
