#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Id of a texture uploaded to the renderer; 0 means none.
using TextureId = std::uint32_t;

// How a mesh surface looks. Colours are sRGB in 0..1 as an artist picks them; the renderer
// lights in linear space. A colour alpha below 1 draws the surface blended, after opaque ones.
// Float properties are named; the shader honours "_Outline" (rim highlight strength, 0 = none,
// about 1 = strong, in rimColor) and ignores the others, which are kept for game code to read.
struct Material {
    static constexpr std::string_view kOutline = "_Outline";

    glm::vec4 color{1.0f};
    glm::vec3 emissive{0.0f};
    TextureId texture = 0;
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    glm::vec3 rimColor{1.0f, 0.85f, 0.35f};
    // Above 0: the texture is laid in world space, one repeat per `worldTiling` metres, on the
    // plane the surface faces most (walls, floors and ceilings of any size tile evenly); the
    // mesh's own uvs and textureScale/Offset are ignored.
    float worldTiling = 0.0f;
    // False: distance fog leaves the surface alone (the moon, far lights in the sky).
    bool fog = true;

    void SetFloat(std::string_view name, float value);
    // The named value, or `fallback` when the material has none by that name.
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0.0f) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const;
    [[nodiscard]] const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }

private:
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
