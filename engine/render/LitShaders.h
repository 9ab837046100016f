#pragma once

#include "engine/render/RenderFrame.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// What one lit draw needs of the shader, fixed when its program is built. A software rasteriser
// runs both sides of every branch the shader takes, so each combination of lights, shadow maps,
// texture, fog and sky gets a program of its own with only the work it needs (see
// LitProgramCache).
struct LitVariant {
    enum class LightKind : std::uint8_t { None, Directional, Point, Spot };
    enum class TextureMode : std::uint8_t {
        None,
        Linear,  // the texture unit returns linear colours (an sRGB texture)
        Decode,  // the shader turns the texel's sRGB into linear itself
    };

    // The item's lights by slot, in the slots' order; None from the first empty slot on.
    std::array<LightKind, RenderFrame::kMaxLights> lights{};
    // Per slot, the shadow map (0 or 1) the light's visibility comes from; -1: none.
    std::array<std::int8_t, RenderFrame::kMaxLights> shadowMap{-1, -1, -1, -1};
    TextureMode texture = TextureMode::None;
    bool worldTiling = false;  // the texture is laid in world space on the plane the surface faces
    int fog = 0;               // 0 none, 1 linear, 2 exponential
    bool skyPerVertex = false; // directional light reaches the item only where it lies outside every indoor box
    bool rim = false;          // the outline rim highlight
    bool limbs = false;        // the vertex stage bends a character's limbs

    [[nodiscard]] std::uint32_t Key() const;
};

// The frame's values every lit program reads, as a std140 uniform block ("Frame", binding
// kLitFrameBinding): the camera, ambient, fog, shadow maps and indoor boxes.
struct LitFrameBlock {
    glm::mat4 viewProj{1.0f};
    std::array<glm::mat4, RenderFrame::kMaxShadows> shadowMatrix{};  // world to the map's 0..1 texture space
    glm::vec4 cameraPos{0.0f};
    glm::vec4 ambient{0.0f};       // linear
    glm::vec4 fogColor{0.0f};      // linear
    glm::vec4 fogParams{0.0f};     // start, end, density
    std::array<glm::vec4, RenderFrame::kMaxShadows> shadowParams{};  // texel size, normal offset, depth bias
    glm::ivec4 indoorCount{0};
    std::array<glm::vec4, RenderFrame::kMaxIndoors> indoorMin{};
    std::array<glm::vec4, RenderFrame::kMaxIndoors> indoorMax{};
};
constexpr unsigned int kLitFrameBinding = 0;

// GLSL bodies (the subset shared by GLSL 3.30 core and GLSL ES 3.00) of the lit pass for one
// variant, and of the shadow-map depth pass. Both bend character limbs the same way, so a
// walking character's shadow walks too.
[[nodiscard]] std::string LitVertexShader(const LitVariant& variant);
[[nodiscard]] std::string LitFragmentShader(const LitVariant& variant);
[[nodiscard]] std::string DepthVertexShader(bool limbs);
extern const char* const kDepthFragmentShader;

}  // namespace engine
