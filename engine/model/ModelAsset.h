#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One vertex of an imported model, in the model's own metres: +y up, the front facing +z.
struct ModelVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};  // v = 0 at the bottom of the picture
};

// An RGBA8 picture of a model's material, rows bottom first (as the renderer uploads them).
struct ModelTexture {
    std::string name;  // where it came from, for messages
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct ModelMaterial {
    std::string name;
    glm::vec4 color{1.0f};  // sRGB diffuse colour and opacity
    int texture = -1;       // index into ModelCache::textures, -1 for none
};

// The triangles of one material.
struct ModelPart {
    int material = 0;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Who made a model and under which licence; `attribution` is true when the licence asks
// for the creator to be credited (CC-BY).
struct ModelCredit {
    std::string catalog;  // the catalog file, without its folder
    std::string id;       // the model's id inside the catalog
    std::string title;    // the catalog's name for it ("Fridge")
    std::string category;
    std::string creator;
    std::string license;
    bool attribution = false;
};

// A model ready to draw: its parts share the bounds below (metres, model space).
struct ModelAsset {
    std::string name;  // the manifest's name for it
    std::vector<ModelMaterial> materials;
    std::vector<ModelPart> parts;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    ModelCredit credit;

    [[nodiscard]] std::size_t TriangleCount() const;
};

}  // namespace engine
