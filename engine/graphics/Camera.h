#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class Scene;
struct Screen;

enum class CameraClear { Skybox = 0, SolidColor = 1, DepthOnly = 2, Nothing = 3 };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A view into the scene. Every enabled camera on an active object renders each frame in
// increasing depth into its viewport rectangle (screen fractions, origin bottom-left).
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.02f, 0.02f, 0.035f, 1.0f};
    int cullingMask = -1;  // bit n sees layer n

    static void Reflect(TypeBuilder<Camera>& type);

    [[nodiscard]] glm::mat4 ViewMatrix() const;
    [[nodiscard]] glm::mat4 ProjectionMatrix(const Screen& screen) const;
    [[nodiscard]] float Aspect(const Screen& screen) const;
    // Screen point in pixels, origin bottom-left (the common engine's convention).
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screenPixels, const Screen& screen) const;
    // World point to screen pixels (origin bottom-left) and view depth in z.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const;
    [[nodiscard]] bool Sees(uint32_t layerBit) const { return (static_cast<uint32_t>(cullingMask) & layerBit) != 0; }

    // The first enabled camera on an active object tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main(const Scene& scene);
};

}  // namespace engine
