#pragma once

#include "engine/model/ModelCache.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderFrame.h"

#include <glm/mat4x4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ModelRenderer;
struct Bitmap;
struct TextureOptions;

// The imported models on the GPU: the model cache read once, each model uploaded the first
// time it is drawn, everything released with the library.
class ModelLibrary {
public:
    struct Uploads {
        std::function<MeshId(const MeshData&)> createMesh;
        std::function<void(MeshId)> destroyMesh;
        std::function<TextureId(const Bitmap&, const TextureOptions&)> createTexture;
        std::function<void(TextureId)> destroyTexture;
    };

    // One drawable part: its mesh and material.
    struct Part {
        MeshId mesh = 0;
        Material material;
    };
    struct Model {
        const ModelAsset* asset = nullptr;
        std::vector<Part> parts;
    };

    explicit ModelLibrary(Uploads uploads);
    ~ModelLibrary();
    ModelLibrary(const ModelLibrary&) = delete;
    ModelLibrary& operator=(const ModelLibrary&) = delete;

    // Loads the cache; false when it cannot be read (the reason in `error`). A cache written
    // without the catalogs loads and holds no models.
    bool Load(const std::string& path, std::string* error);
    // Takes a cache already in memory (tests).
    void Adopt(ModelCache cache);
    [[nodiscard]] bool HasCache() const { return cache_.has_value(); }
    [[nodiscard]] const ModelCache* cache() const { return cache_ ? &*cache_ : nullptr; }

    // The model uploaded, or nullptr when the cache has no model by that name (or it failed
    // to upload).
    [[nodiscard]] const Model* Get(const std::string& name);

    // Where the window looks for the cache: $HH_MODEL_CACHE, <content>/models/models.hhm (an
    // installed game), then the build's own cache; the first that exists, or empty.
    [[nodiscard]] static std::string FindCache(const std::string& contentRoot);

private:
    Uploads uploads_;
    std::optional<ModelCache> cache_;
    std::vector<std::optional<Model>> models_;   // by index in the cache, uploaded on first use
    std::vector<TextureId> textures_;            // by index in the cache, 0 = not yet
};

// The local matrix that puts a model into a ModelRenderer's box: turned by its yaw, scaled by
// its fit (per axis or uniform), its floor on the box's floor and centred on x and z.
[[nodiscard]] glm::mat4 ModelFitMatrix(const ModelRenderer& renderer, glm::vec3 boundsMin, glm::vec3 boundsMax);

}  // namespace engine
