#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/LightSelection.h"
#include "engine/render/LitShaders.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiRenderer.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

glm::vec3 ToLinear(glm::vec3 srgb) {
    const glm::vec3 c = glm::clamp(srgb, 0.0f, 1.0f);
    return glm::pow(c, glm::vec3(2.2f));
}

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

struct GpuTexture {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    TextureOptions options;
};

struct LitUniforms {
    int model = -1, normalMatrix = -1, viewProj = -1, limbs = -1, limbFrame = -1;
    int color = -1, emissive = -1, hasTexture = -1, textureLinear = -1, uvTransform = -1, worldTiling = -1, outline = -1, rimColor = -1;
    int cameraPos = -1, ambient = -1;
    int lightCount = -1, lightPosition = -1, lightDirection = -1, lightColor = -1;
    std::array<int, RenderFrame::kMaxShadows> shadowLight{-1, -1}, shadowMatrix{-1, -1}, shadowParams{-1, -1};
    int fogMode = -1, fogColor = -1, fogParams = -1;
    int indoorCount = -1, indoorMin = -1, indoorMax = -1, sky = -1;
};

struct DepthUniforms {
    int model = -1, viewProj = -1, limbs = -1, limbFrame = -1;
};

// Texture units: 0 the surface texture, then one per shadow map.
constexpr int kShadowUnit = 1;

// Maps clip space -1..1 to the 0..1 of texture coordinates and depth.
const glm::mat4 kClipToTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));

using Plane = glm::vec4;

std::array<Plane, 6> FrustumPlanes(const glm::mat4& m) {
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Plane, 6> planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Plane& p : planes) {
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

bool SphereInside(const std::array<Plane, 6>& planes, glm::vec3 centre, float radius) {
    for (const Plane& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

bool ValidImage(const Bitmap& image) {
    return !image.Empty() && image.rgba.size() >= static_cast<std::size_t>(image.width) * image.height * 4;
}

void UploadPixels(const Bitmap& image, bool bottomRowFirst, bool srgb) {
    const GLint format = srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bottomRowFirst) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
    } else {
        // GL's first row is v = 0, the bottom, so a top-first picture is flipped on upload.
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
        std::vector<std::uint8_t> flipped(rowBytes * image.height);
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(flipped.data() + rowBytes * y, image.rgba.data() + rowBytes * (image.height - 1 - y), rowBytes);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

struct Renderer::Impl {
    bool initialized = false;
    bool gles = false;
    Font font;
    ShaderProgram lit;
    LitUniforms uniforms;
    ShaderProgram depth;
    DepthUniforms depthUniforms;
    std::array<ShadowMap, RenderFrame::kMaxShadows> shadowMaps;
    bool shadowsBroken = false;
    LightSelection lightSelection;
    // This frame's lights packed as the shader takes them (by index in the frame's list), the
    // shadow views, and the selection last sent to the shader.
    std::vector<glm::vec4> lightPosition, lightDirection, lightColor;
    std::vector<ShadowView> shadowViews;
    LightSelection::Slots sentSlots{};
    int sentCount = -1;
    int frameFogMode = 0;
    int sentFogMode = -1;
    std::vector<RenderFrame::Box> indoors;
    int sentSky = -1;
    UiRenderer ui;
    std::array<GpuMesh, kPrimitiveKindCount> primitives{};
    std::unordered_map<MeshId, GpuMesh> meshes;
    MeshId nextMesh = 1;
    std::unordered_map<TextureId, GpuTexture> textures;
    TextureId nextTexture = 1;
    std::unordered_set<TextureId> reportedTextures;
    std::unordered_set<MeshId> reportedMeshes;
    RenderStats stats;

    GpuMesh Upload(const MeshData& mesh);
    static void Free(GpuMesh& mesh);
    const GpuMesh* MeshFor(const MeshDrawItem& item);
    GLuint TextureName(TextureId id);
    void PrepareLights(const RenderFrame& frame);
    void RenderShadows(const RenderFrame& frame);
    void SetItemLights(glm::vec3 centre, float radius);
    void DrawCamera(const RenderFrame& frame, const RenderCamera& camera, glm::ivec2 drawableSize);
    void DrawItem(const MeshDrawItem& item, const GpuMesh& mesh, glm::vec3 centre, float radius);
};

GpuMesh Renderer::Impl::Upload(const MeshData& mesh) {
    GpuMesh gpu;
    glm::vec3 lo(0.0f), hi(0.0f);
    if (!mesh.vertices.empty()) {
        lo = hi = mesh.vertices.front().position;
    }
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    gpu.centre = (lo + hi) * 0.5f;
    for (const MeshVertex& v : mesh.vertices) {
        gpu.radius = std::max(gpu.radius, glm::length(v.position - gpu.centre));
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return gpu;
}

void Renderer::Impl::Free(GpuMesh& mesh) {
    if (mesh.vao != 0) {
        glDeleteVertexArrays(1, &mesh.vao);
    }
    if (mesh.vbo != 0) {
        glDeleteBuffers(1, &mesh.vbo);
    }
    if (mesh.ibo != 0) {
        glDeleteBuffers(1, &mesh.ibo);
    }
    mesh = GpuMesh{};
}

const GpuMesh* Renderer::Impl::MeshFor(const MeshDrawItem& item) {
    if (item.mesh == 0) {
        return &primitives[static_cast<std::size_t>(item.primitive)];
    }
    if (auto it = meshes.find(item.mesh); it != meshes.end()) {
        return &it->second;
    }
    if (reportedMeshes.insert(item.mesh).second) {
        Log::Warning("renderer: mesh id " + std::to_string(item.mesh) + " is unknown; its draw items are skipped");
    }
    return nullptr;
}

GLuint Renderer::Impl::TextureName(TextureId id) {
    if (auto it = textures.find(id); it != textures.end()) {
        return it->second.name;
    }
    if (reportedTextures.insert(id).second) {
        Log::Warning("renderer: texture id " + std::to_string(id) + " is unknown; what uses it is skipped");
    }
    return 0;
}

void Renderer::Impl::PrepareLights(const RenderFrame& frame) {
    const std::size_t n = frame.lights.size();
    lightPosition.assign(n, glm::vec4(0.0f));
    lightDirection.assign(n, glm::vec4(0.0f));
    lightColor.assign(n, glm::vec4(0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const RenderLight& light = frame.lights[i];
        float kind = 0.0f;
        if (light.kind == RenderLight::Kind::Point) {
            kind = 1.0f;
        } else if (light.kind == RenderLight::Kind::Spot) {
            kind = 2.0f;
        }
        const float length = glm::length(light.direction);
        const glm::vec3 dir = length > 0.0f ? light.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
        const float halfAngle = glm::radians(glm::clamp(light.spotAngleDegrees, 1.0f, 179.0f) * 0.5f);
        lightPosition[i] = glm::vec4(light.position, kind);
        lightDirection[i] = glm::vec4(dir, std::max(light.range, 1e-3f));
        lightColor[i] = glm::vec4(ToLinear(light.color) * light.intensity, std::cos(halfAngle));
    }
    lightSelection.Reset(frame.lights);
    sentCount = -1;
    std::array<glm::vec3, RenderFrame::kMaxIndoors> indoorMin{}, indoorMax{};
    const int indoorCount = static_cast<int>(std::min<std::size_t>(frame.indoors.size(), RenderFrame::kMaxIndoors));
    for (int i = 0; i < indoorCount; ++i) {
        indoorMin[static_cast<std::size_t>(i)] = frame.indoors[static_cast<std::size_t>(i)].min;
        indoorMax[static_cast<std::size_t>(i)] = frame.indoors[static_cast<std::size_t>(i)].max;
    }
    glUniform1i(uniforms.indoorCount, indoorCount);
    indoors.assign(frame.indoors.begin(), frame.indoors.begin() + indoorCount);
    sentSky = -1;
    glUniform3fv(uniforms.indoorMin, RenderFrame::kMaxIndoors, glm::value_ptr(indoorMin[0]));
    glUniform3fv(uniforms.indoorMax, RenderFrame::kMaxIndoors, glm::value_ptr(indoorMax[0]));
    glUniform3fv(uniforms.ambient, 1, glm::value_ptr(ToLinear(frame.ambient)));
    int fogMode = 0;
    if (frame.fog.mode == RenderFog::Mode::Linear) {
        fogMode = 1;
    } else if (frame.fog.mode == RenderFog::Mode::Exponential) {
        fogMode = 2;
    }
    frameFogMode = fogMode;
    sentFogMode = -1;
    glUniform3fv(uniforms.fogColor, 1, glm::value_ptr(ToLinear(frame.fog.color)));
    glUniform3f(uniforms.fogParams, frame.fog.start, frame.fog.end, frame.fog.density);
}

void Renderer::Impl::SetItemLights(glm::vec3 centre, float radius) {
    LightSelection::Slots slots{};
    const int count = lightSelection.Select(centre, radius, slots);
    if (count == sentCount && std::equal(slots.begin(), slots.begin() + count, sentSlots.begin())) {
        return;
    }
    std::array<glm::vec4, RenderFrame::kMaxLights> position{}, direction{}, color{};
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(slots[static_cast<std::size_t>(k)]);
        position[static_cast<std::size_t>(k)] = lightPosition[i];
        direction[static_cast<std::size_t>(k)] = lightDirection[i];
        color[static_cast<std::size_t>(k)] = lightColor[i];
    }
    glUniform1i(uniforms.lightCount, count);
    glUniform4fv(uniforms.lightPosition, RenderFrame::kMaxLights, glm::value_ptr(position[0]));
    glUniform4fv(uniforms.lightDirection, RenderFrame::kMaxLights, glm::value_ptr(direction[0]));
    glUniform4fv(uniforms.lightColor, RenderFrame::kMaxLights, glm::value_ptr(color[0]));
    for (std::size_t m = 0; m < static_cast<std::size_t>(RenderFrame::kMaxShadows); ++m) {
        int slot = -1;
        if (m < shadowViews.size()) {
            for (int k = 0; k < count; ++k) {
                if (slots[static_cast<std::size_t>(k)] == shadowViews[m].light) slot = k;
            }
        }
        glUniform1i(uniforms.shadowLight[m], slot);
    }
    sentSlots = slots;
    sentCount = count;
}

void Renderer::Impl::RenderShadows(const RenderFrame& frame) {
    shadowViews.clear();
    if (shadowsBroken) {
        return;
    }
    shadowViews = ChooseShadowViews(frame);
    if (shadowViews.empty()) {
        return;
    }
    depth.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces: thin and open model surfaces cast too; the offset keeps surfaces off their own map.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    for (std::size_t m = 0; m < shadowViews.size(); ++m) {
        ShadowMap& map = shadowMaps[m];
        if ((!map.IsReady() || map.size() != shadowViews[m].size) && !map.Create(shadowViews[m].size)) {
            shadowsBroken = true;
            shadowViews.clear();
            break;
        }
        map.BeginPass();
        const glm::mat4& viewProj = shadowViews[m].viewProj;
        const std::array<glm::vec4, 6> planes = [&] {
            std::array<glm::vec4, 6> p{};
            auto row = [&viewProj](int i) {
                return glm::vec4(viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]);
            };
            p = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
            for (glm::vec4& plane : p) plane /= glm::length(glm::vec3(plane));
            return p;
        }();
        glUniformMatrix4fv(depthUniforms.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        for (const MeshDrawItem& item : frame.items) {
            if (!item.castShadows || item.material.color.a < 0.5f) {
                continue;
            }
            const GpuMesh* mesh = MeshFor(item);
            if (mesh == nullptr || mesh->indexCount == 0) {
                continue;
            }
            const glm::vec3 centre = glm::vec3(item.model * glm::vec4(mesh->centre, 1.0f));
            const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                          glm::length(glm::vec3(item.model[2]))});
            if (!SphereInside(planes, centre, mesh->radius * scale)) {
                continue;
            }
            // A spot's frustum reaches past its range at the corners; nothing there is lit.
            const RenderLight& light = frame.lights[static_cast<std::size_t>(shadowViews[m].light)];
            if (light.kind != RenderLight::Kind::Directional &&
                glm::length(centre - light.position) > light.range + mesh->radius * scale) {
                continue;
            }
            glUniformMatrix4fv(depthUniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
            const MeshDrawItem::Limbs& l = item.limbs;
            glUniform4f(depthUniforms.limbs, l.swing, l.phase, l.armLift, l.active ? 1.0f : 0.0f);
            glUniform2f(depthUniforms.limbFrame, l.floor, std::max(l.height, 1e-3f));
            glBindVertexArray(mesh->vao);
            glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    lit.Use();
    for (std::size_t m = 0; m < static_cast<std::size_t>(RenderFrame::kMaxShadows); ++m) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit + static_cast<GLenum>(m));
        glBindTexture(GL_TEXTURE_2D, m < shadowViews.size() ? shadowMaps[m].texture() : 0);
        if (m < shadowViews.size()) {
            const ShadowView& v = shadowViews[m];
            const glm::mat4 toTexture = kClipToTexture * v.viewProj;
            glUniformMatrix4fv(uniforms.shadowMatrix[m], 1, GL_FALSE, glm::value_ptr(toTexture));
            glUniform3f(uniforms.shadowParams[m], 1.0f / static_cast<float>(v.size), v.normalOffset, v.bias);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Impl::DrawItem(const MeshDrawItem& item, const GpuMesh& mesh, glm::vec3 centre, float radius) {
    const Material& m = item.material;
    SetItemLights(centre, radius);
    // Whether sky light can reach the item: decided once for it here unless it crosses the side of
    // an indoor box, where its vertices decide.
    int sky = 1;
    for (const RenderFrame::Box& box : indoors) {
        const glm::vec3 lo = centre - glm::vec3(radius), hi = centre + glm::vec3(radius);
        if (glm::all(glm::greaterThan(lo, box.min)) && glm::all(glm::lessThan(hi, box.max))) {
            sky = 0;
            break;
        }
        if (glm::all(glm::lessThan(lo, box.max)) && glm::all(glm::greaterThan(hi, box.min))) {
            sky = 2;
        }
    }
    if (sky != sentSky) {
        glUniform1i(uniforms.sky, sky);
        sentSky = sky;
    }
    const int fogMode = m.fog ? frameFogMode : 0;
    if (fogMode != sentFogMode) {
        glUniform1i(uniforms.fogMode, fogMode);
        sentFogMode = fogMode;
    }
    glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
    const MeshDrawItem::Limbs& l = item.limbs;
    glUniform4f(uniforms.limbs, l.swing, l.phase, l.armLift, l.active ? 1.0f : 0.0f);
    glUniform2f(uniforms.limbFrame, l.floor, std::max(l.height, 1e-3f));
    const glm::mat3 linear(item.model);
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::inverse(linear))));
    // Outward triangles wind clockwise on screen through the mirrored view; a mirroring
    // scale in the model turns them around once more.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    const glm::vec4 color = glm::clamp(m.color, 0.0f, 1.0f);
    glUniform4fv(uniforms.color, 1, glm::value_ptr(glm::vec4(ToLinear(glm::vec3(color)), color.a)));
    glUniform3fv(uniforms.emissive, 1, glm::value_ptr(ToLinear(m.emissive)));
    glUniform1f(uniforms.outline, std::max(0.0f, m.GetFloat(Material::kOutline, 0.0f)));
    glUniform3fv(uniforms.rimColor, 1, glm::value_ptr(ToLinear(m.rimColor)));
    GLuint texture = 0;
    bool srgbTexture = false;
    if (m.texture != 0) {
        texture = TextureName(m.texture);
        if (auto it = textures.find(m.texture); it != textures.end()) {
            srgbTexture = it->second.options.srgb;
        }
    }
    glUniform1i(uniforms.textureLinear, srgbTexture ? 1 : 0);
    glUniform1i(uniforms.hasTexture, texture != 0 ? 1 : 0);
    if (texture != 0) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4f(uniforms.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
        glUniform1f(uniforms.worldTiling, m.worldTiling);
    }
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.itemsDrawn;
}

void Renderer::Impl::DrawCamera(const RenderFrame& frame, const RenderCamera& camera, glm::ivec2 drawableSize) {
    const glm::vec4 vp = camera.viewport;
    const int x0 = std::clamp(static_cast<int>(std::lround(vp.x * drawableSize.x)), 0, drawableSize.x);
    const int y0 = std::clamp(static_cast<int>(std::lround(vp.y * drawableSize.y)), 0, drawableSize.y);
    const int x1 = std::clamp(static_cast<int>(std::lround((vp.x + vp.z) * drawableSize.x)), 0, drawableSize.x);
    const int y1 = std::clamp(static_cast<int>(std::lround((vp.y + vp.w) * drawableSize.y)), 0, drawableSize.y);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clear == RenderCamera::Clear::ColorAndDepth) {
        const glm::vec4 c = glm::clamp(camera.clearColor, 0.0f, 1.0f);
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == RenderCamera::Clear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const float aspect = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
    const float nearPlane = std::max(camera.nearPlane, 1e-4f);
    const float farPlane = std::max(camera.farPlane, nearPlane * 1.001f);
    const glm::mat4 projection =
        glm::perspective(glm::radians(glm::clamp(camera.fovYDegrees, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
    // The engine's axes put +x to the right of +z (left-handed); GL's camera space is
    // right-handed and looks down -z, so the view mirrors z. That also turns the winding of
    // every triangle on screen around, which DrawItem allows for.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(glm::normalize(camera.rotation));
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
    const glm::mat4 viewProj = projection * view;
    const glm::vec3 cameraPos = camera.position;
    const std::array<Plane, 6> planes = FrustumPlanes(viewProj);
    glUniformMatrix4fv(uniforms.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uniforms.cameraPos, 1, glm::value_ptr(cameraPos));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    struct Blended {
        std::size_t index;
        const GpuMesh* mesh;
        float distance;
        glm::vec3 centre;
        float radius;
    };
    std::vector<Blended> blended;
    std::vector<Blended> opaque;
    opaque.reserve(frame.items.size());
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        const MeshDrawItem& item = frame.items[i];
        if (item.layer < 0 || item.layer > 31 || (camera.cullingMask & (1u << item.layer)) == 0) {
            continue;
        }
        const GpuMesh* mesh = MeshFor(item);
        if (mesh == nullptr || mesh->indexCount == 0) {
            continue;
        }
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(mesh->centre, 1.0f));
        const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                      glm::length(glm::vec3(item.model[2]))});
        if (!SphereInside(planes, centre, mesh->radius * scale)) {
            continue;
        }
        stats.itemSeen[i] = true;
        const Blended entry{i, mesh, glm::length(centre - cameraPos), centre, mesh->radius * scale};
        (item.material.color.a < 1.0f ? blended : opaque).push_back(entry);
    }
    // Near to far, so that what is hidden fails the depth test before it is shaded (a software
    // rasteriser pays for every shaded pixel).
    std::stable_sort(opaque.begin(), opaque.end(), [](const Blended& a, const Blended& b) {
        return a.distance < b.distance;
    });
    for (const Blended& entry : opaque) {
        DrawItem(frame.items[entry.index], *entry.mesh, entry.centre, entry.radius);
    }
    if (!blended.empty()) {
        std::stable_sort(blended.begin(), blended.end(),
                         [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Blended& entry : blended) {
            DrawItem(frame.items[entry.index], *entry.mesh, entry.centre, entry.radius);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    Shutdown();
}

bool Renderer::Initialize(const RendererOptions& options) {
    Shutdown();
    Impl& d = *impl_;
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    if (desktop ? version < 33 : version < 30) {
        Log::Error("renderer: the GL context is " + std::string(desktop ? "OpenGL " : "OpenGL ES ") +
                   std::to_string(version / 10) + "." + std::to_string(version % 10) +
                   "; OpenGL 3.3 core or OpenGL ES 3.0 is needed");
        return false;
    }
    d.gles = options.gles || !desktop;
    if (!d.font.Load(options.fontPath, options.fontFace)) {
        return false;
    }
    if (!d.lit.Build("lit", kLitVertexShader, kLitFragmentShader, d.gles)) {
        return false;
    }
    LitUniforms& u = d.uniforms;
    const ShaderProgram& p = d.lit;
    u.model = p.Uniform("u_model");
    u.normalMatrix = p.Uniform("u_normalMatrix");
    u.viewProj = p.Uniform("u_viewProj");
    u.limbs = p.Uniform("u_limbs");
    u.limbFrame = p.Uniform("u_limbFrame");
    u.worldTiling = p.Uniform("u_worldTiling");
    u.textureLinear = p.Uniform("u_textureLinear");
    u.indoorCount = p.Uniform("u_indoorCount");
    u.sky = p.Uniform("u_sky");
    u.indoorMin = p.Uniform("u_indoorMin");
    u.indoorMax = p.Uniform("u_indoorMax");
    for (int m = 0; m < RenderFrame::kMaxShadows; ++m) {
        const std::string k = std::to_string(m);
        u.shadowLight[static_cast<std::size_t>(m)] = p.Uniform(("u_shadowLight" + k).c_str());
        u.shadowMatrix[static_cast<std::size_t>(m)] = p.Uniform(("u_shadowMatrix" + k).c_str());
        u.shadowParams[static_cast<std::size_t>(m)] = p.Uniform(("u_shadowParams" + k).c_str());
    }
    u.color = p.Uniform("u_color");
    u.emissive = p.Uniform("u_emissive");
    u.hasTexture = p.Uniform("u_hasTexture");
    u.uvTransform = p.Uniform("u_uvTransform");
    u.outline = p.Uniform("u_outline");
    u.rimColor = p.Uniform("u_rimColor");
    u.cameraPos = p.Uniform("u_cameraPos");
    u.ambient = p.Uniform("u_ambient");
    u.lightCount = p.Uniform("u_lightCount");
    u.lightPosition = p.Uniform("u_lightPosition");
    u.lightDirection = p.Uniform("u_lightDirection");
    u.lightColor = p.Uniform("u_lightColor");
    u.fogMode = p.Uniform("u_fogMode");
    u.fogColor = p.Uniform("u_fogColor");
    u.fogParams = p.Uniform("u_fogParams");
    p.Use();
    glUniform1i(p.Uniform("u_texture"), 0);
    for (int m = 0; m < RenderFrame::kMaxShadows; ++m) {
        glUniform1i(p.Uniform(("u_shadowMap" + std::to_string(m)).c_str()), kShadowUnit + m);
        glUniform1i(u.shadowLight[static_cast<std::size_t>(m)], -1);
    }
    if (!d.depth.Build("depth", kDepthVertexShader, kDepthFragmentShader, d.gles)) {
        d.lit.Release();
        return false;
    }
    d.depthUniforms.model = d.depth.Uniform("u_model");
    d.depthUniforms.viewProj = d.depth.Uniform("u_viewProj");
    d.depthUniforms.limbs = d.depth.Uniform("u_limbs");
    d.depthUniforms.limbFrame = d.depth.Uniform("u_limbFrame");

    if (!d.ui.Initialize(d.font, d.gles)) {
        d.lit.Release();
        d.depth.Release();
        return false;
    }
    for (int k = 0; k < kPrimitiveKindCount; ++k) {
        d.primitives[k] = d.Upload(PrimitiveMesh::Build(static_cast<PrimitiveKind>(k)));
    }
    d.initialized = true;
    return true;
}

void Renderer::Shutdown() {
    Impl& d = *impl_;
    if (!d.initialized) {
        return;
    }
    for (GpuMesh& mesh : d.primitives) {
        Impl::Free(mesh);
    }
    for (auto& [id, mesh] : d.meshes) {
        Impl::Free(mesh);
    }
    d.meshes.clear();
    for (auto& [id, texture] : d.textures) {
        glDeleteTextures(1, &texture.name);
    }
    d.textures.clear();
    d.ui.Release();
    d.lit.Release();
    d.depth.Release();
    for (ShadowMap& map : d.shadowMaps) {
        map.Release();
    }
    d.shadowsBroken = false;
    d.initialized = false;
}

bool Renderer::IsInitialized() const {
    return impl_->initialized;
}

bool Renderer::IsGles() const {
    return impl_->gles;
}

const Font& Renderer::TextFont() const {
    return impl_->font;
}

TextureId Renderer::CreateTexture(const Bitmap& image, const TextureOptions& options) {
    Impl& d = *impl_;
    if (!d.initialized) {
        Log::Error("renderer: CreateTexture before Initialize");
        return 0;
    }
    if (!ValidImage(image)) {
        Log::Error("renderer: CreateTexture needs width x height x 4 bytes (got " + std::to_string(image.width) +
                   " x " + std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)");
        return 0;
    }
    GpuTexture texture;
    texture.options = options;
    texture.width = image.width;
    texture.height = image.height;
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    UploadPixels(image, options.bottomRowFirst, options.srgb);
    const GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (options.mipmaps) {
        min = options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const TextureId id = d.nextTexture++;
    d.textures.emplace(id, texture);
    return id;
}

bool Renderer::UpdateTexture(TextureId id, const Bitmap& image) {
    Impl& d = *impl_;
    auto it = d.textures.find(id);
    if (it == d.textures.end()) {
        Log::Error("renderer: UpdateTexture on unknown texture id " + std::to_string(id));
        return false;
    }
    if (!ValidImage(image)) {
        Log::Error("renderer: UpdateTexture " + std::to_string(id) + " needs width x height x 4 bytes");
        return false;
    }
    GpuTexture& texture = it->second;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    UploadPixels(image, texture.options.bottomRowFirst, texture.options.srgb);
    if (texture.options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.width = image.width;
    texture.height = image.height;
    return true;
}

void Renderer::DestroyTexture(TextureId id) {
    Impl& d = *impl_;
    if (auto it = d.textures.find(id); it != d.textures.end()) {
        glDeleteTextures(1, &it->second.name);
        d.textures.erase(it);
    }
}

glm::ivec2 Renderer::TextureSize(TextureId id) const {
    const Impl& d = *impl_;
    if (auto it = d.textures.find(id); it != d.textures.end()) {
        return {it->second.width, it->second.height};
    }
    return {0, 0};
}

MeshId Renderer::CreateMesh(const MeshData& mesh) {
    Impl& d = *impl_;
    if (!d.initialized) {
        Log::Error("renderer: CreateMesh before Initialize");
        return 0;
    }
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            Log::Error("renderer: CreateMesh index " + std::to_string(index) + " is past the " +
                       std::to_string(mesh.vertices.size()) + " vertices");
            return 0;
        }
    }
    const MeshId id = d.nextMesh++;
    d.meshes.emplace(id, d.Upload(mesh));
    return id;
}

void Renderer::DestroyMesh(MeshId id) {
    Impl& d = *impl_;
    if (auto it = d.meshes.find(id); it != d.meshes.end()) {
        Impl::Free(it->second);
        d.meshes.erase(it);
    }
}

void Renderer::Render(const RenderFrame& frame, glm::ivec2 drawableSize) {
    Impl& d = *impl_;
    d.stats.drawCalls = 0;
    d.stats.itemsDrawn = 0;
    d.stats.itemSeen.assign(frame.items.size(), false);
    if (!d.initialized || drawableSize.x <= 0 || drawableSize.y <= 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What no camera covers (or a first camera that clears depth only) shows black.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<std::size_t> order(frame.cameras.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&frame](std::size_t a, std::size_t b) {
        return frame.cameras[a].depth < frame.cameras[b].depth;
    });
    d.lit.Use();
    glActiveTexture(GL_TEXTURE0);
    d.PrepareLights(frame);
    d.RenderShadows(frame);
    for (std::size_t index : order) {
        d.DrawCamera(frame, frame.cameras[index], drawableSize);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    d.stats.drawCalls += d.ui.Draw(frame.ui, drawableSize, [&d](TextureId id) { return d.TextureName(id); });
    d.stats.glyphAtlasResets = d.ui.Atlas().ResetCount();
}

const RenderStats& Renderer::LastStats() const {
    return impl_->stats;
}

Bitmap Renderer::CaptureFramebuffer(glm::ivec2 drawableSize) const {
    Bitmap image;
    if (!impl_->initialized || drawableSize.x <= 0 || drawableSize.y <= 0) {
        return image;
    }
    image.width = drawableSize.x;
    image.height = drawableSize.y;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw(rowBytes * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL returns the bottom row first; pictures are stored top first.
    image.rgba.resize(raw.size());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * y, raw.data() + rowBytes * (image.height - 1 - y), rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

bool Renderer::WriteScreenshot(const std::string& path, glm::ivec2 drawableSize) const {
    const Bitmap image = CaptureFramebuffer(drawableSize);
    if (image.Empty()) {
        Log::Error("screenshot " + path + ": the renderer is not initialised or the size is empty");
        return false;
    }
    return image.WritePng(path);
}

}  // namespace engine
