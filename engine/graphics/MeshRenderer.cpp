/*
 * Holds a renderer's own material values and computes its world-space box. The material is copied
 * in and out as one value, with named floats kept in a list searched by name, while the box is
 * cached against the transform's stamp and the mesh shape.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <limits>

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("emissive", &MeshRenderer::emissive)
        .PathField("texture", &MeshRenderer::texture)
        .Field("sharedMaterial", &MeshRenderer::sharedMaterial)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("textureTiling", &MeshRenderer::textureTiling)
        .Field("fog", &MeshRenderer::fog);
}

MaterialData MeshRenderer::material() const { return MaterialData{color, emissive, texture, floats_}; }

// Replaces the named floats as a whole; sharedMaterial, tiling, shadow and fog settings stay as
// they are.
void MeshRenderer::SetMaterial(const MaterialData& m) {
    color = m.color;
    emissive = m.emissive;
    texture = m.texture;
    floats_ = m.floats;
}

float MeshRenderer::GetFloat(const std::string& name) const {
    for (const auto& f : floats_)
        if (f.name == name) return f.value;
    return 0.0f;
}

void MeshRenderer::SetFloat(const std::string& name, float value) {
    for (auto& f : floats_)
        if (f.name == name) {
            f.value = value;
            return;
        }
    floats_.push_back({name, value});
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform& t = transform();
    // The mesh is part of the key because a change of shape alters the extents without touching
    // the transform.
    if (boundsStamp_ == t.WorldStamp() && boundsMesh_ == mesh) return bounds_;
    const glm::mat4 m = t.LocalToWorldMatrix();
    const float h = mesh == MeshShape::Capsule ? 1.0f : 0.5f;  // the capsule is 2 units tall
    const float y = mesh == MeshShape::Plane ? 0.0f : h;
    Bounds b{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    // The low three bits of i pick the sign on x, y and z, which covers the 8 corners.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? y : -y, (i & 4) ? 0.5f : -0.5f);
        // A plane is flat and 10 units wide: its corners run from -5 to 5 in x and z.
        const glm::vec3 w = glm::vec3(m * glm::vec4(mesh == MeshShape::Plane ? corner * glm::vec3(10, 1, 10) : corner, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    bounds_ = b;
    boundsStamp_ = t.WorldStamp();
    boundsMesh_ = mesh;
    return b;
}

}  // namespace engine
