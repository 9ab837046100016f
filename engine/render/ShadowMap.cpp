/*
 * Picks which lights cast shadows in a frame and holds the depth textures they are rendered into.
 * ChooseShadowViews is plain arithmetic on the RenderFrame and makes no GL calls; it returns a
 * matrix, map size and bias values per chosen light. A ShadowMap must succeed in Create before
 * BeginPass prepares it for depth drawing, after which its texture can be sampled with depth
 * comparison.
 */
#include "engine/render/ShadowMap.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// An up vector for lookAt that is not parallel to a unit direction, since a parallel one gives a
// zero cross product and a broken matrix. Within about 18 degrees of vertical it switches from y
// to z.
glm::vec3 UpFor(glm::vec3 direction) {
    return std::abs(direction.y) > 0.95f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
}

// A zero vector becomes straight down, avoiding a division by zero that would put NaNs in the view
// matrix.
glm::vec3 Unit(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f, -1.0f, 0.0f);
}

// The first camera to draw (lowest depth, then list order).
const RenderCamera* FirstCamera(const RenderFrame& frame) {
    const RenderCamera* first = nullptr;
    for (const RenderCamera& c : frame.cameras) {
        if (first == nullptr || c.depth < first->depth) first = &c;
    }
    return first;
}

}  // namespace

std::vector<ShadowView> ChooseShadowViews(const RenderFrame& frame, int directionalSize, int spotSize,
                                          float directionalReach) {
    std::vector<ShadowView> views;
    const RenderCamera* camera = FirstCamera(frame);
    if (camera == nullptr || directionalSize <= 0 || spotSize <= 0) return views;
    const glm::vec3 eye = camera->position;

    int directional = -1;
    int spot = -1;
    float spotDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < frame.lights.size(); ++i) {
        const RenderLight& l = frame.lights[i];
        if (!l.enabled || !l.shadows || l.intensity <= 0.0f) continue;
        if (l.kind == RenderLight::Kind::Directional) {
            if (directional < 0) directional = static_cast<int>(i);
        } else if (l.kind == RenderLight::Kind::Spot) {
            const float d = glm::length(l.position - eye);
            // Tests only distance to the eye, not whether the cone points at it. On equal
            // distances the earlier light stays.
            if (d < l.range && d < spotDistance) {
                spotDistance = d;
                spot = static_cast<int>(i);
            }
        }
    }
    // Being indoors drops only the directional view; a spot can still be chosen. An eye exactly on
    // a box face counts as outside.
    bool indoors = false;
    for (const RenderFrame::Box& box : frame.indoors) {
        if (glm::all(glm::greaterThan(eye, box.min)) && glm::all(glm::lessThan(eye, box.max))) indoors = true;
    }
    if (directional >= 0 && !indoors) {
        const RenderLight& l = frame.lights[static_cast<std::size_t>(directional)];
        const glm::vec3 dir = Unit(l.direction);
        const float reach = std::max(directionalReach, 1.0f);
        // Looks from the origin rather than the eye, so light-space axes depend on the direction
        // alone and the texel grid stays put while the camera moves.
        const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), dir, UpFor(dir));
        // Snap the camera's place in light space to whole texels.
        glm::vec3 centre = glm::vec3(view * glm::vec4(eye, 1.0f));
        // With reach 24 and 1024 texels, a texel is 48 / 1024 = 0.046875 m, so a centre.x of 1.0
        // snaps down to 21 texels, 0.984375.
        const float texel = 2.0f * reach / static_cast<float>(directionalSize);
        centre.x = std::floor(centre.x / texel) * texel;
        centre.y = std::floor(centre.y / texel) * texel;
        // Reaches 96 m either way along the light at reach 24, so casters well outside the lit
        // square's depth still land in the map. With centre.z = -10 the planes are -86 and 106; a
        // negative near plane is valid for an orthographic box.
        const float depth = reach * 4.0f;
        // Light space looks down -z: the box spans centre.z - depth .. centre.z + depth.
        const glm::mat4 projection = glm::ortho(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach,
                                                -centre.z - depth, -centre.z + depth);
        ShadowView v;
        v.light = directional;
        v.size = directionalSize;
        v.viewProj = projection * view;
        v.normalOffset = texel * 1.5f;
        v.bias = 0.0008f;
        views.push_back(v);
    }
    if (spot >= 0) {
        const RenderLight& l = frame.lights[static_cast<std::size_t>(spot)];
        const glm::vec3 dir = Unit(l.direction);
        // Slightly wider than the light's angle, so 60 becomes 68. The clamp stays below 180,
        // where the projection's tangent blows up.
        const float fov = std::clamp(l.spotAngleDegrees + 8.0f, 10.0f, 170.0f);
        const float nearPlane = std::max(0.05f, l.range * 0.01f);
        ShadowView v;
        v.light = spot;
        v.size = spotSize;
        v.viewProj = glm::perspective(glm::radians(fov), 1.0f, nearPlane, l.range) *
                     glm::lookAt(l.position, l.position + dir, UpFor(dir));
        v.normalOffset = 0.05f;
        v.bias = 0.0006f;
        views.push_back(v);
    }
    // The directional view is pushed first, so trimming drops the spot before it.
    if (views.size() > static_cast<std::size_t>(RenderFrame::kMaxShadows)) views.resize(RenderFrame::kMaxShadows);
    return views;
}

ShadowMap::~ShadowMap() { Release(); }

bool ShadowMap::Create(int size) {
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes shadow sampler lookups return the result of comparing a reference depth with the
    // stored one, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are turned off; desktop GL can
    // otherwise report the framebuffer incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("renderer: the shadow map framebuffer is incomplete (status " + std::to_string(status) +
                     "); drawing without shadows");
        // Zeroes framebuffer_, so IsReady reports false after a failure.
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void ShadowMap::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    framebuffer_ = 0;
    texture_ = 0;
    size_ = 0;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // Scissor and depth mask both limit glClear: a leftover scissor box would clear only part of
    // the map, and a disabled mask would keep the old depths. Neither these nor the viewport and
    // framebuffer are restored here.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
