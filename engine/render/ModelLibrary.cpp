/*
 * Holds the model cache in memory and uploads a model through the Uploads callbacks when Get()
 * first asks for it. Load() or Adopt() has to come first, or Get() finds nothing. models_ and
 * textures_ run parallel to the cache's own lists, so one index serves both; textures are shared
 * between models, meshes are not. The destructor gives the ids back, so the callbacks must still
 * work at that point.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/graphics/ModelRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>

#ifndef HH_MODEL_CACHE
#define HH_MODEL_CACHE ""
#endif

namespace engine {

ModelLibrary::ModelLibrary(Uploads uploads) : uploads_(std::move(uploads)) {}

ModelLibrary::~ModelLibrary() {
    for (const auto& model : models_) {
        if (!model || !uploads_.destroyMesh) continue;
        for (const Part& p : model->parts) {
            if (p.mesh != 0) uploads_.destroyMesh(p.mesh);
        }
    }
    // Freed from this list and not through the materials, because several parts may carry one id
    // and it must be destroyed once.
    for (TextureId id : textures_) {
        if (id != 0 && uploads_.destroyTexture) uploads_.destroyTexture(id);
    }
}

bool ModelLibrary::Load(const std::string& path, std::string* error) {
    std::optional<ModelCache> cache = ModelCache::Read(path, error);
    if (!cache) return false;
    Adopt(std::move(*cache));
    return true;
}

void ModelLibrary::Adopt(ModelCache cache) {
    cache_ = std::move(cache);
    models_.assign(cache_->models.size(), std::nullopt);
    textures_.assign(cache_->textures.size(), 0);
}

// An entry of models_ is empty before the first try, and afterwards holds a model even if no part
// could be uploaded, so a failure isn't repeated at each draw. If two models share a name, the
// first wins.
const ModelLibrary::Model* ModelLibrary::Get(const std::string& name) {
    if (!cache_) return nullptr;
    for (std::size_t i = 0; i < cache_->models.size(); ++i) {
        const ModelAsset& asset = cache_->models[i];
        if (asset.name != name) continue;
        if (models_[i]) return models_[i]->parts.empty() ? nullptr : &*models_[i];
        Model model;
        model.asset = &asset;
        for (const ModelPart& part : asset.parts) {
            MeshData mesh;
            mesh.vertices.reserve(part.vertices.size());
            for (const ModelVertex& v : part.vertices) mesh.vertices.push_back({v.position, v.normal, v.uv});
            mesh.indices = part.indices;
            Part out;
            out.mesh = uploads_.createMesh ? uploads_.createMesh(mesh) : 0;
            if (out.mesh == 0) continue;
            const ModelMaterial& m = asset.materials[static_cast<std::size_t>(part.material)];
            out.material.color = m.color;
            if (m.texture >= 0) {
                // A reference, so the new id lands in the shared list and the next material with
                // this image reuses it; after a failed upload it stays 0 and is tried again.
                TextureId& id = textures_[static_cast<std::size_t>(m.texture)];
                if (id == 0 && uploads_.createTexture) {
                    const ModelTexture& t = cache_->textures[static_cast<std::size_t>(m.texture)];
                    Bitmap image;
                    image.width = t.width;
                    image.height = t.height;
                    image.rgba = t.rgba;
                    TextureOptions options;
                    options.repeat = true;
                    options.mipmaps = true;
                    options.bottomRowFirst = true;
                    options.srgb = true;
                    id = uploads_.createTexture(image, options);
                }
                out.material.texture = id;
            }
            model.parts.push_back(out);
        }
        models_[i] = std::move(model);
        return models_[i]->parts.empty() ? nullptr : &*models_[i];
    }
    return nullptr;
}

std::string ModelLibrary::FindCache(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("HH_MODEL_CACHE"); env != nullptr && *env != '\0') {
        // A path set in the environment is final: if nothing exists there, the other places aren't
        // tried.
        return fs::exists(env, ec) ? std::string(env) : std::string();
    }
    const fs::path installed = fs::path(contentRoot) / "models" / "models.hhm";
    if (fs::exists(installed, ec)) return installed.string();
    const std::string built = HH_MODEL_CACHE;
    if (!built.empty() && fs::exists(built, ec)) return built;
    return {};
}

glm::mat4 ModelFitMatrix(const ModelRenderer& renderer, glm::vec3 boundsMin, glm::vec3 boundsMax) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(renderer.yaw), glm::vec3(0, 1, 0));
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? boundsMax.x : boundsMin.x, (i & 2) ? boundsMax.y : boundsMin.y,
                               (i & 4) ? boundsMax.z : boundsMin.z);
        const glm::vec3 p = glm::vec3(turn * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec3 extent = hi - lo;
    glm::vec3 scale(1.0f);
    // A flat axis keeps scale 1, as dividing by its extent would blow up.
    for (int a = 0; a < 3; ++a) scale[a] = extent[a] > 1e-6f ? renderer.size[a] / extent[a] : 1.0f;
    if (renderer.fit == ModelFit::Contain) {
        float s = std::numeric_limits<float>::max();
        for (int a = 0; a < 3; ++a) {
            if (extent[a] > 1e-6f) s = std::min(s, scale[a]);
        }
        scale = glm::vec3(s == std::numeric_limits<float>::max() ? 1.0f : s);
    }
    const glm::vec3 floorCentre((lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f);
    const glm::vec3 target = renderer.center - glm::vec3(0.0f, renderer.size.y * 0.5f, 0.0f);
    // The floor centre is scaled too, because the scale moves it before this translation is
    // applied.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), target - floorCentre * scale);
    m = glm::scale(m, scale);
    return m * turn;
}

}  // namespace engine
