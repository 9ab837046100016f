/*
 * Draws one RenderFrame into the window through OpenGL and owns the GL objects for it. Render
 * packs the lights, fills the shadow maps, draws the cameras in depth order, perhaps into a
 * smaller off-screen target, and puts the UI on top. Light and shadow data go into a shared frame
 * block that DrawCamera hands to the programs, so both must be ready before the first camera.
 * DrawItem then picks a program variant and lights for each visible item. Meshes and textures are
 * reached by ids, and creating them needs a successful Initialize; GL work needs the context
 * current.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/LightSelection.h"
#include "engine/render/Frustum.h"
#include "engine/render/LitProgramCache.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneTarget.h"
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

// Approximates sRGB decoding with a plain 2.2 power: 0.5 becomes about 0.218, while 0 and 1 stay
// put. Input is clamped first, so a colour component above 1 gains nothing; brighter lights come
// from the intensity, which PrepareLights multiplies in afterwards.
glm::vec3 ToLinear(glm::vec3 srgb) {
    const glm::vec3 c = glm::clamp(srgb, 0.0f, 1.0f);
    return glm::pow(c, glm::vec3(2.2f));
}

// GL objects of one mesh plus its bounding sphere in model space. The draw loops move the sphere
// into the world with the item's matrix and use it for culling, sorting and choosing lights. An
// indexCount of 0 makes them skip the mesh.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// Keeps the creation options beside the GL name because UpdateTexture must upload with the same
// row order, format and mipmaps, and DrawItem must know whether sampling already returns linear
// colour.
struct GpuTexture {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    TextureOptions options;
};

// Texture units: 0 the surface texture, then one per shadow map.
constexpr int kShadowUnit = 1;

// Maps clip space -1..1 to the 0..1 of texture coordinates and depth.
const glm::mat4 kClipToTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));

// Guards the raw pointer handed to GL, which reads width x height x 4 bytes without knowing the
// buffer's size: a 2 x 2 picture needs at least 16. The cast comes first so that the product is
// not computed in int. A longer buffer passes and its tail is ignored.
bool ValidImage(const Bitmap& image) {
    return !image.Empty() && image.rgba.size() >= static_cast<std::size_t>(image.width) * image.height * 4;
}

// Fills level 0 of whatever texture is bound to GL_TEXTURE_2D on the active unit, so the caller
// binds first. The whole level is specified anew, which lets an update change the picture's size.
// With the sRGB format GL decodes to linear when sampling; alpha is stored linearly either way.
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
            // With a height of 3, row 0 of the copy takes source row 2, row 1 takes row 1 and row
            // 2 takes row 0.
            std::memcpy(flipped.data() + rowBytes * y, image.rgba.data() + rowBytes * (image.height - 1 - y), rowBytes);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
    }
    // Back to GL's default, since pixel store settings are context-wide and would carry over to
    // other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

// State behind Renderer. Part of it lasts from Initialize to Shutdown (programs, meshes, textures,
// shadow maps); the light arrays, shadow views, indoor boxes and fog mode are rebuilt by each
// Render that gets past its size check. shadowMaps, shadowViews and shadowPlanes run in parallel:
// index m means the same shadow in all three and in the frame block.
struct Renderer::Impl {
    bool initialized = false;
    bool gles = false;
    Font font;
    LitProgramCache programs;
    LitFrameBlock frameBlock;
    const LitProgramCache::Program* current = nullptr;  // the lit program in use
    std::array<ShadowMap, RenderFrame::kMaxShadows> shadowMaps;
    // Set when a shadow map cannot be created. RenderShadows then leaves the views empty, so
    // frames go on unshadowed instead of retrying the allocation each time, until Shutdown clears
    // it.
    bool shadowsBroken = false;
    LightSelection lightSelection;
    // This frame's lights packed as the shader takes them (by index in the frame's list), its
    // shadow views and the world planes of each view's volume.
    std::vector<glm::vec4> lightPosition, lightDirection, lightColor;
    std::vector<LitVariant::LightKind> lightKind;
    std::array<glm::vec4, RenderFrame::kMaxLights> itemPosition{}, itemDirection{}, itemColor{};  // the item's lights by slot
    std::vector<ShadowView> shadowViews;
    std::array<std::array<glm::vec4, 6>, RenderFrame::kMaxShadows> shadowPlanes{};
    int frameFogMode = 0;
    // The same capped set of boxes that goes into the frame block, kept here so that SkyOf and the
    // shader data agree on what is indoors.
    std::vector<RenderFrame::Box> indoors;
    UiRenderer ui;
    SceneTarget sceneTarget;
    float sceneScale = 1.0f;
    std::array<GpuMesh, kPrimitiveKindCount> primitives{};
    std::unordered_map<MeshId, GpuMesh> meshes;
    // Ids count up from 1, since 0 means "use the primitive kind" in a draw item and failure in
    // CreateMesh. The counter is not reset by Shutdown, so an id held from before does not come to
    // name a newer mesh.
    MeshId nextMesh = 1;
    std::unordered_map<TextureId, GpuTexture> textures;
    TextureId nextTexture = 1;
    // Ids already warned about, so that an unknown texture used in every frame is logged once and
    // not per frame.
    std::unordered_set<TextureId> reportedTextures;
    std::unordered_set<MeshId> reportedMeshes;
    RenderStats stats;

    GpuMesh Upload(const MeshData& mesh);
    static void Free(GpuMesh& mesh);
    const GpuMesh* MeshFor(const MeshDrawItem& item);
    GLuint TextureName(TextureId id);
    void PrepareLights(const RenderFrame& frame);
    void RenderShadows(const RenderFrame& frame);
    // The item's lights into item* and variant.lights / shadowMap.
    void ChooseLights(glm::vec3 centre, float radius, bool sky, LitVariant& variant);
    // Whether sky light reaches the item: 0 wholly indoors, 1 wholly outdoors, 2 across an
    // indoor box's side (its vertices decide).
    [[nodiscard]] int SkyOf(glm::vec3 centre, float radius) const;
    void DrawCamera(const RenderFrame& frame, const RenderCamera& camera, glm::ivec2 drawableSize);
    void DrawItem(const MeshDrawItem& item, const GpuMesh& mesh, glm::vec3 centre, float radius);
};

// Takes the centre of the bounding box, then the distance to the farthest vertex from it as the
// radius. A cube from -0.5 to 0.5 gives centre 0 and a radius of about 0.866. An empty mesh gets a
// zero sphere and an index count of 0. Indices are trusted to be in range here; CreateMesh checks
// them beforehand.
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
    // The vertex array records the index buffer binding, so this must happen while gpu.vao is
    // bound; the draw calls bind only the vertex array and rely on it for the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Attribute locations 0, 1 and 2 carry position, normal and uv. The shaders that draw these
    // meshes must use the same numbers. Each pointer also captures the buffer bound to
    // GL_ARRAY_BUFFER at the time of the call.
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
    // Zeroed names make a second Free of the same mesh do nothing.
    mesh = GpuMesh{};
}

// Finds the GPU mesh for an item, or null for an unknown id, which callers must skip. The pointer
// leads into the primitives array or the map; adding other meshes does not move map entries, but
// destroying this one ends the pointer's life.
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

// GL name for an id, or 0 with a single warning if the id is unknown. The UI drawing gets its
// textures through this too, by the callback in Render.
GLuint Renderer::Impl::TextureName(TextureId id) {
    if (auto it = textures.find(id); it != textures.end()) {
        return it->second.name;
    }
    if (reportedTextures.insert(id).second) {
        Log::Warning("renderer: texture id " + std::to_string(id) + " is unknown; what uses it is skipped");
    }
    return 0;
}

// Turns the frame's lights, indoor boxes, ambient and fog into shader form. Light entries keep
// their index from the frame's list, because ShadowView::light and the selected slots refer to
// lights by that index. Colours become linear here, once per frame rather than once per item.
void Renderer::Impl::PrepareLights(const RenderFrame& frame) {
    const std::size_t n = frame.lights.size();
    lightPosition.assign(n, glm::vec4(0.0f));
    lightDirection.assign(n, glm::vec4(0.0f));
    lightColor.assign(n, glm::vec4(0.0f));
    lightKind.assign(n, LitVariant::LightKind::Directional);
    for (std::size_t i = 0; i < n; ++i) {
        const RenderLight& light = frame.lights[i];
        float kind = 0.0f;
        if (light.kind == RenderLight::Kind::Point) {
            kind = 1.0f;
        } else if (light.kind == RenderLight::Kind::Spot) {
            kind = 2.0f;
        }
        const float length = glm::length(light.direction);
        // A zero vector cannot be normalised, so such a light shines straight down.
        const glm::vec3 dir = length > 0.0f ? light.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
        // The angle is the full cone, so it is halved, and the cosine is stored to be compared
        // with dot products. The default of 30 degrees gives a half angle of 15 and a cosine of
        // about 0.966. The clamp keeps the half angle between 0.5 and 89.5 degrees, where the
        // cosine stays positive.
        const float halfAngle = glm::radians(glm::clamp(light.spotAngleDegrees, 1.0f, 179.0f) * 0.5f);
        // The fourth components carry the rest of the light: kind in position (0 directional, 1
        // point, 2 spot), range in direction, cone cosine in colour. The range is kept above zero.
        lightPosition[i] = glm::vec4(light.position, kind);
        lightDirection[i] = glm::vec4(dir, std::max(light.range, 1e-3f));
        lightColor[i] = glm::vec4(ToLinear(light.color) * light.intensity, std::cos(halfAngle));
        if (light.kind == RenderLight::Kind::Point) {
            lightKind[i] = LitVariant::LightKind::Point;
        } else if (light.kind == RenderLight::Kind::Spot) {
            lightKind[i] = LitVariant::LightKind::Spot;
        }
    }
    lightSelection.Reset(frame.lights);
    LitFrameBlock& b = frameBlock;
    const int indoorCount = static_cast<int>(std::min<std::size_t>(frame.indoors.size(), RenderFrame::kMaxIndoors));
    for (int i = 0; i < indoorCount; ++i) {
        b.indoorMin[static_cast<std::size_t>(i)] = glm::vec4(frame.indoors[static_cast<std::size_t>(i)].min, 0.0f);
        b.indoorMax[static_cast<std::size_t>(i)] = glm::vec4(frame.indoors[static_cast<std::size_t>(i)].max, 0.0f);
    }
    b.indoorCount = glm::ivec4(indoorCount, 0, 0, 0);
    indoors.assign(frame.indoors.begin(), frame.indoors.begin() + indoorCount);
    b.ambient = glm::vec4(ToLinear(frame.ambient), 0.0f);
    int fogMode = 0;
    if (frame.fog.mode == RenderFog::Mode::Linear) {
        fogMode = 1;
    } else if (frame.fog.mode == RenderFog::Mode::Exponential) {
        fogMode = 2;
    }
    frameFogMode = fogMode;
    b.fogColor = glm::vec4(ToLinear(frame.fog.color), 0.0f);
    b.fogParams = glm::vec4(frame.fog.start, frame.fog.end, frame.fog.density, 0.0f);
}

// Fills the first slots with the lights selected for this sphere. Slots past the count keep the
// values of an earlier item in the item arrays, while their entries in variant.lights stay at the
// default, so the variant and not the arrays tells which slots count. `sky` is false for an item
// wholly indoors.
void Renderer::Impl::ChooseLights(glm::vec3 centre, float radius, bool sky, LitVariant& variant) {
    LightSelection::Slots slots{};
    // Only the first `count` slots hold selected lights, so the sort and the loop below stop
    // there. The sort is stable: lights of the same kind stay in the order Select gave them.
    const int count = lightSelection.Select(centre, radius, slots, sky);
    // One program per kind of light in each slot: directional lights first, then points, then
    // spots, so that fewer programs are needed.
    std::stable_sort(slots.begin(), slots.begin() + count,
                     [this](int a, int b) { return lightKind[static_cast<std::size_t>(a)] < lightKind[static_cast<std::size_t>(b)]; });
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(slots[static_cast<std::size_t>(k)]);
        const auto slot = static_cast<std::size_t>(k);
        itemPosition[slot] = lightPosition[i];
        itemDirection[slot] = lightDirection[i];
        itemColor[slot] = lightColor[i];
        variant.lights[slot] = lightKind[i];
        for (std::size_t m = 0; m < shadowViews.size(); ++m) {
            // Only where the map covers the item does its light need the lookup.
            if (shadowViews[m].light == static_cast<int>(i) && SphereInside(shadowPlanes[m], centre, radius)) {
                variant.shadowMap[slot] = static_cast<std::int8_t>(m);
            }
        }
    }
}

// Draws the scene's depth from each chosen shadow light, then binds the maps and fills their part
// of the frame block. Must run after the frame's lights are known and before DrawCamera, which
// sends the block and tests items against shadowPlanes. It leaves framebuffer 0 bound, so Render
// binds the off-screen scene target only afterwards.
void Renderer::Impl::RenderShadows(const RenderFrame& frame) {
    shadowViews.clear();
    if (shadowsBroken) {
        return;
    }
    shadowViews = ChooseShadowViews(frame);
    if (shadowViews.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces: thin and open model surfaces cast too; the offset keeps surfaces off their own map.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    for (std::size_t m = 0; m < shadowViews.size(); ++m) {
        ShadowMap& map = shadowMaps[m];
        // Maps are kept between frames and created again only when the wanted size changes. A
        // failure drops all views, even one already drawn, but still runs the state reset below.
        if ((!map.IsReady() || map.size() != shadowViews[m].size) && !map.Create(shadowViews[m].size)) {
            shadowsBroken = true;
            shadowViews.clear();
            break;
        }
        map.BeginPass();
        const glm::mat4& viewProj = shadowViews[m].viewProj;
        shadowPlanes[m] = FrustumPlanes(viewProj);
        const std::array<glm::vec4, 6>& planes = shadowPlanes[m];
        // Uniforms belong to a program, so both depth programs, with and without limbs, get this
        // view's matrix up front. The item loop can then switch between them without setting it
        // again.
        for (int limbs = 0; limbs < 2; ++limbs) {
            const LitProgramCache::DepthProgram& depth = programs.Depth(limbs != 0);
            depth.program.Use();
            glUniformMatrix4fv(depth.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        }
        const LitProgramCache::DepthProgram* inUse = nullptr;
        for (const MeshDrawItem& item : frame.items) {
            // A depth map cannot hold partial shade, so alpha decides all or nothing: an item at
            // 0.4 casts no shadow, one at 0.6 casts a full one although it is drawn blended.
            if (!item.castShadows || item.material.color.a < 0.5f) {
                continue;
            }
            const GpuMesh* mesh = MeshFor(item);
            if (mesh == nullptr || mesh->indexCount == 0) {
                continue;
            }
            const glm::vec3 centre = glm::vec3(item.model * glm::vec4(mesh->centre, 1.0f));
            // The matrix columns are the transformed axes, and the longest one scales the sphere.
            // With axis scales of 1, 2 and 3 the radius triples, so the sphere still covers the
            // stretched mesh.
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
            const MeshDrawItem::Limbs& l = item.limbs;
            const LitProgramCache::DepthProgram& depth = programs.Depth(l.active);
            if (&depth != inUse) {
                depth.program.Use();
                inUse = &depth;
            }
            glUniformMatrix4fv(depth.model, 1, GL_FALSE, glm::value_ptr(item.model));
            if (l.active) {
                // The last component tells the vertex stage which gait to use: 2 for four legs, 1
                // for two. DrawItem passes the same values, which keeps a shadow in step with its
                // figure.
                glUniform4f(depth.limbs, l.swing, l.phase, l.armLift, l.fourLegs ? 2.0f : 1.0f);
                glUniform4f(depth.limbFrame, l.floor, std::max(l.height, 1e-3f), l.middle.x, l.middle.y);
            }
            glBindVertexArray(mesh->vao);
            glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Maps sit on the units after the surface texture and stay bound for the whole frame. Units
    // without a view are cleared, so no map from an earlier frame remains bound.
    for (std::size_t m = 0; m < static_cast<std::size_t>(RenderFrame::kMaxShadows); ++m) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit + static_cast<GLenum>(m));
        glBindTexture(GL_TEXTURE_2D, m < shadowViews.size() ? shadowMaps[m].texture() : 0);
        if (m < shadowViews.size()) {
            const ShadowView& v = shadowViews[m];
            // Takes a world point straight to map coordinates and depth: a clip coordinate of -1
            // becomes 0 and 1 becomes 1. The first parameter is the size of one texel, for
            // instance 1/1024 for a map of 1024.
            frameBlock.shadowMatrix[m] = kClipToTexture * v.viewProj;
            frameBlock.shadowParams[m] = glm::vec4(1.0f / static_cast<float>(v.size), v.normalOffset, v.bias, 0.0f);
        }
    }
    // DrawItem binds its surface texture without choosing a unit, so unit 0 must be active again.
    glActiveTexture(GL_TEXTURE0);
}

// Tests the cube around the item's sphere against each box. For a box from 0 to 10 on every axis,
// a centre of 5 with radius 2 spans 3 to 7 and gives 0; a centre of 9 spans 7 to 11 and gives 2
// unless another box holds it whole. Merely touching a side counts as outside.
int Renderer::Impl::SkyOf(glm::vec3 centre, float radius) const {
    int sky = 1;
    const glm::vec3 lo = centre - glm::vec3(radius), hi = centre + glm::vec3(radius);
    for (const RenderFrame::Box& box : indoors) {
        if (glm::all(glm::greaterThan(lo, box.min)) && glm::all(glm::lessThan(hi, box.max))) {
            return 0;
        }
        if (glm::all(glm::lessThan(lo, box.max)) && glm::all(glm::greaterThan(hi, box.min))) {
            sky = 2;
        }
    }
    return sky;
}

// Draws one item that DrawCamera has found visible, in two stages: describe what the item needs as
// a LitVariant, then fetch the program for it and set its uniforms. Blending and depth writes are
// left as the caller set them. An item whose program is unavailable is skipped and not counted as
// drawn.
void Renderer::Impl::DrawItem(const MeshDrawItem& item, const GpuMesh& mesh, glm::vec3 centre, float radius) {
    const Material& m = item.material;
    LitVariant variant;
    const int sky = SkyOf(centre, radius);
    ChooseLights(centre, radius, sky != 0, variant);
    // ChooseLights puts directional lights first, so slot 0 alone tells whether the item has one.
    // Without one there is no sky light to decide per vertex.
    variant.skyPerVertex = sky == 2 && variant.lights[0] == LitVariant::LightKind::Directional;
    variant.fog = m.fog ? frameFogMode : 0;
    const float outline = std::max(0.0f, m.GetFloat(Material::kOutline, 0.0f));
    variant.rim = outline > 0.0f;
    variant.limbs = item.limbs.active;
    GLuint texture = 0;
    if (m.texture != 0) {
        texture = TextureName(m.texture);
        // An unknown texture id leaves the variant's texture mode at its default and the item is
        // still drawn. For a known one, the sRGB format already yields linear colour on sampling;
        // other textures are marked for decoding in the shader.
        if (auto it = textures.find(m.texture); it != textures.end()) {
            variant.texture = it->second.options.srgb ? LitVariant::TextureMode::Linear : LitVariant::TextureMode::Decode;
            variant.worldTiling = m.worldTiling > 0.0f;
        }
    }
    const LitProgramCache::Program* program = programs.Get(variant);
    if (program == nullptr) {
        return;
    }
    // Items in a row often share a variant, so the switch is skipped when the program is already
    // in use. DrawCamera resets `current` after sending the frame block, which forces a fresh Use
    // for its first item.
    if (program != current) {
        program->program.Use();
        current = program;
    }
    const LitProgramCache::Uniforms& u = program->uniforms;
    glUniform4fv(u.lightPosition, RenderFrame::kMaxLights, glm::value_ptr(itemPosition[0]));
    glUniform4fv(u.lightDirection, RenderFrame::kMaxLights, glm::value_ptr(itemDirection[0]));
    glUniform4fv(u.lightColor, RenderFrame::kMaxLights, glm::value_ptr(itemColor[0]));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    if (variant.limbs) {
        const MeshDrawItem::Limbs& l = item.limbs;
        glUniform4f(u.limbs, l.swing, l.phase, l.armLift, l.fourLegs ? 2.0f : 1.0f);
        glUniform4f(u.limbFrame, l.floor, std::max(l.height, 1e-3f), l.middle.x, l.middle.y);
    }
    const glm::mat3 linear(item.model);
    // Normals need the inverse transpose: under a non-uniform scale the plain matrix would tilt
    // them off the surface.
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::inverse(linear))));
    // Outward triangles wind clockwise on screen through the mirrored view; a mirroring
    // scale in the model turns them around once more.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    const glm::vec4 color = glm::clamp(m.color, 0.0f, 1.0f);
    glUniform4fv(u.color, 1, glm::value_ptr(glm::vec4(ToLinear(glm::vec3(color)), color.a)));
    glUniform3fv(u.emissive, 1, glm::value_ptr(ToLinear(m.emissive)));
    if (variant.rim) {
        glUniform1f(u.outline, outline);
        glUniform3fv(u.rimColor, 1, glm::value_ptr(ToLinear(m.rimColor)));
    }
    if (variant.texture != LitVariant::TextureMode::None) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4f(u.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
        glUniform1f(u.worldTiling, m.worldTiling);
    }
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.itemsDrawn;
}

// Draws the frame's items through one camera into its part of the target. drawableSize is the size
// of the target actually bound, which is the smaller scene size when scaling is on. Changes to
// blending, depth writes and front face are undone at the end, but the scissor test stays on and
// Render turns it off.
void Renderer::Impl::DrawCamera(const RenderFrame& frame, const RenderCamera& camera, glm::ivec2 drawableSize) {
    const glm::vec4 vp = camera.viewport;
    // Rounds both edges rather than a position and a width, so neighbouring viewports meet without
    // a gap or overlap. At 1001 pixels, a left half ends at 501 and a right half starting at 0.5
    // begins at 501. A viewport left with no pixels after clamping draws nothing.
    const int x0 = std::clamp(static_cast<int>(std::lround(vp.x * drawableSize.x)), 0, drawableSize.x);
    const int y0 = std::clamp(static_cast<int>(std::lround(vp.y * drawableSize.y)), 0, drawableSize.y);
    const int x1 = std::clamp(static_cast<int>(std::lround((vp.x + vp.z) * drawableSize.x)), 0, drawableSize.x);
    const int y1 = std::clamp(static_cast<int>(std::lround((vp.y + vp.w) * drawableSize.y)), 0, drawableSize.y);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    // glClear ignores the viewport but obeys the scissor box and the depth mask. Without the
    // scissor a picture-in-picture camera would wipe the whole target; without depth writes its
    // depth clear would do nothing.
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
    // Keeps the projection valid for odd settings: the near plane stays positive and the far plane
    // lies beyond it. A near of 0.3 with a far of 0.1 gives a far of 0.3003.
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
    frameBlock.viewProj = viewProj;
    frameBlock.cameraPos = glm::vec4(cameraPos, 1.0f);
    // Light, fog and shadow data were stored in the block earlier in the frame; only the view
    // matrix and camera position change between cameras.
    programs.SetFrame(frameBlock);
    current = nullptr;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // One visible item with the results of culling kept for sorting and drawing, so that they are
    // not computed twice. Used for the opaque list as well.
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
        // The range check comes first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined. Such items are drawn by no camera.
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
        // Cleared once per Render and only ever set here, so the flags gather what all cameras
        // saw.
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
        // Blending depends on order, so the farthest item goes first. Distance is measured to the
        // sphere's centre, one value per item, so parts of overlapping items are not sorted
        // against each other.
        std::stable_sort(blended.begin(), blended.end(),
                         [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that drawing over an opaque background keeps it opaque:
        // 0.5 over 1 gives 0.5 + 0.5 x 1 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended items are still hidden by opaque ones but write no depth, so one cannot block
        // another drawn after it.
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

// Deletes GL objects if initialised, so the context must still be current when the renderer is
// destroyed.
Renderer::~Renderer() {
    Shutdown();
}

// Needs a current GL context. Starts with Shutdown, so calling it again rebuilds everything, and
// textures and meshes created before are gone. Steps that can fail run before the primitives are
// uploaded, and `initialized` is set last, so a false return leaves the renderer refusing to draw.
bool Renderer::Initialize(const RendererOptions& options) {
    Shutdown();
    Impl& d = *impl_;
    const bool desktop = epoxy_is_desktop_gl();
    // epoxy gives the version as 10 x major + minor, so 33 is 3.3 and 30 is 3.0.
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
    if (!d.programs.Initialize(d.gles, 0, kShadowUnit)) {
        return false;
    }
    if (!d.ui.Initialize(d.font, d.gles)) {
        // Shutdown does nothing while `initialized` is false, so the programs have to be released
        // here.
        d.programs.Release();
        return false;
    }
    for (int k = 0; k < kPrimitiveKindCount; ++k) {
        d.primitives[k] = d.Upload(PrimitiveMesh::Build(static_cast<PrimitiveKind>(k)));
    }
    d.initialized = true;
    return true;
}

// Returns at once if not initialised, which makes repeated calls harmless. Ids handed out earlier
// become unknown: draw items using such a mesh are skipped, and lookups fail instead of reaching
// deleted GL objects.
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
    d.sceneTarget.Release();
    d.programs.Release();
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

// Returns 0 on failure, the value a material uses for "no texture". The options are stored with
// the texture and also govern later updates.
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
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete. The filter is therefore set explicitly, and a mipmap filter is chosen only when
    // the levels are generated.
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

// Replaces the picture under the same id, so materials holding the id need no change. The new
// picture may differ in size. On failure the old picture stays.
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
        // Specifying level 0 leaves the smaller levels with the old picture, so they are built
        // again.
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
    // Checked once here because GL would read beyond the vertex buffer for an index past its end.
    // With 4 vertices the highest allowed index is 3. Nothing is uploaded if one fails.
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

// Draws a whole frame into the back buffer; presenting it is left to the caller. The statistics
// are reset before the early return, so itemSeen matches this frame's item count even when nothing
// is drawn.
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
    // Sorts indices rather than cameras to leave the frame untouched. Depths of 1, 0, 1 give the
    // order 1, 0, 2: the stable sort keeps equal depths in list order.
    std::stable_sort(order.begin(), order.end(), [&frame](std::size_t a, std::size_t b) {
        return frame.cameras[a].depth < frame.cameras[b].depth;
    });
    d.current = nullptr;
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    d.PrepareLights(frame);
    d.RenderShadows(frame);
    // The scene at its scale off screen, stretched onto the window; the UI at full size on top.
    const glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(drawableSize) * d.sceneScale)), glm::ivec2(1));
    // At 1280 x 720 a scale of 0.5 draws into 640 x 360, while a scale of 1 goes straight to the
    // window. If the target cannot be bound, the cameras use the full window size instead.
    const bool scaled = sceneSize != drawableSize && d.sceneTarget.Bind(sceneSize);
    if (scaled) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t index : order) {
        d.DrawCamera(frame, frame.cameras[index], scaled ? sceneSize : drawableSize);
    }
    // The last camera's scissor box would otherwise clip what is drawn after it to that camera's
    // viewport.
    glDisable(GL_SCISSOR_TEST);
    if (scaled) {
        d.sceneTarget.BlitToWindow(drawableSize);
        glViewport(0, 0, drawableSize.x, drawableSize.y);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    // Added to the count, which already holds the shadow and item draws.
    d.stats.drawCalls += d.ui.Draw(frame.ui, drawableSize, [&d](TextureId id) { return d.TextureName(id); });
    d.stats.glyphAtlasResets = d.ui.Atlas().ResetCount();
}

void Renderer::SetSceneScale(float scale) {
    // std::clamp would let NaN through, so non-finite values become 1. Otherwise 2 becomes 1 and 0
    // becomes 0.1.
    impl_->sceneScale = std::isfinite(scale) ? std::clamp(scale, 0.1f, 1.0f) : 1.0f;
}

float Renderer::SceneScale() const {
    return impl_->sceneScale;
}

const RenderStats& Renderer::LastStats() const {
    return impl_->stats;
}

// Reads back the window's picture, with the UI and at full size whatever the scene scale. It must
// be called after Render and before the buffers are swapped, because the back buffer's content is
// undefined after a swap. Returns an empty picture if not initialised or the size is not positive.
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
    // The framebuffer's alpha is a by-product of drawing, so each pixel is made opaque to keep
    // viewers from showing the picture see-through.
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
