#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

enum class MeshShape { Box = 0, Plane = 1, Cylinder = 2, Sphere = 3, Capsule = 4, Wedge = 5 };

// A named float property of a material ("_Outline").
struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};

// Surface look of a renderer. Materials are values on the renderer; a shared material asset is a
// name that MaterialLibrary-style code resolves to the same colour on every renderer using it.
struct MaterialData {
    Color color = Color::White();
    Color emissive = Color::Black();
    std::string texture;  // file under content/textures, empty for none
    std::vector<MaterialFloat> floats;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    [[nodiscard]] glm::vec3 Center() const { return (min + max) * 0.5f; }
};

// Draws a primitive shape with a material; unit-sized, scaled by the object's transform.
class MeshRenderer final : public Component {
public:
    MeshShape mesh = MeshShape::Box;
    Color color = Color::White();
    Color emissive = Color::Black();
    std::string texture;
    std::string sharedMaterial;  // objects naming the same shared material change colour together
    bool castShadows = true;
    float textureTiling = 0.0f;  // above 0: the texture repeats every this many metres in world space
    bool fog = true;             // false: distance fog does not cover it (the moon in the sky)

    static void Reflect(TypeBuilder<MeshRenderer>& type);

    // The renderer's material; writes change only this renderer.
    [[nodiscard]] MaterialData material() const;
    void SetMaterial(const MaterialData& m);
    [[nodiscard]] float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);

    // World-space box around the unit shape under the object's transform (kept until the
    // transform or the mesh changes).
    [[nodiscard]] Bounds WorldBounds() const;

    // Became-visible bookkeeping (the visibility pass owns it; kept only while the object has a
    // component that answers OnBecameVisible).
    bool seenLastFrame = false;
    bool watchedForVisibility = false;
    bool visibilityPassed = false;  // listed by a pass already

private:
    std::vector<MaterialFloat> floats_;
    mutable Bounds bounds_;
    mutable uint64_t boundsStamp_ = ~uint64_t{0};
    mutable MeshShape boundsMesh_ = MeshShape::Box;
};

}  // namespace engine
