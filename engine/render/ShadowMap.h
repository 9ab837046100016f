#pragma once

#include "engine/render/RenderFrame.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

// Where one shadow map looks from: the light's view-projection (world to clip) and the
// sampling tweaks that fit it.
struct ShadowView {
    int light = -1;             // index into the frame's lights
    int size = 1024;            // texels per side of its map
    glm::mat4 viewProj{1.0f};
    float normalOffset = 0.03f; // metres the receiver is pushed along its normal before the test
    float bias = 0.0015f;       // depth bias in the map's 0..1 depth
};

// The shadow views of a frame: the first directional light with shadows while the first camera
// is outside every indoor box (its map covers a box of `directionalReach` metres around the
// camera, snapped to its texels so the edges do not crawl as the camera moves), and the spot
// light with shadows nearest that camera among those whose range holds it. At most
// RenderFrame::kMaxShadows.
[[nodiscard]] std::vector<ShadowView> ChooseShadowViews(const RenderFrame& frame, int directionalSize = 1024,
                                                        int spotSize = 384, float directionalReach = 24.0f);

// A depth texture and the framebuffer that renders into it. Needs a current GL context.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Creates the map of size x size texels; logs and returns false when the driver refuses.
    bool Create(int size);
    void Release();
    // Binds the framebuffer, sets the viewport and clears the depth.
    void BeginPass() const;
    [[nodiscard]] unsigned int texture() const { return texture_; }
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] bool IsReady() const { return framebuffer_ != 0; }

private:
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
    int size_ = 0;
};

}  // namespace engine
