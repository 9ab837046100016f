#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An off-screen colour and depth buffer the 3D scene is drawn into at a fraction of the
// window's size, then stretched (filtered) onto the window before the HUD is drawn at full
// size: on a slow renderer the scene costs less per pixel while text and icons stay sharp.
// Needs a current GL context for every call.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds a buffer of `size` (made or remade as needed) for drawing; false (and nothing
    // bound) when the driver cannot make one, so the caller draws to the window instead.
    [[nodiscard]] bool Bind(glm::ivec2 size);
    // Stretches what was drawn over the whole window of `windowSize` and binds the window.
    void BlitToWindow(glm::ivec2 windowSize) const;
    void Release();

private:
    unsigned int framebuffer_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    bool broken_ = false;
};

}  // namespace engine
