#include "engine/graphics/VisibilitySystem.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightFlicker.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/TimeOfDaySky.h"

#include <array>

namespace engine {
namespace {

using Planes = std::array<glm::vec4, 6>;

// Frustum planes (inward normals) from a view-projection matrix.
Planes ExtractPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    Planes p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

bool BoxInside(const Planes& planes, const Bounds& b) {
    for (const auto& plane : planes) {
        const glm::vec3 n(plane);
        const glm::vec3 positive(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(n, positive) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace

void VisibilitySystem::OnRender() {
    Scene& scene = engine_->scene();
    std::vector<std::pair<Planes, uint32_t>> views;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->IsLive()) continue;
        views.emplace_back(ExtractPlanes(camera->ProjectionMatrix(engine_->screen()) * camera->ViewMatrix()),
                           static_cast<uint32_t>(camera->cullingMask));
    }
    std::vector<GameObject*> newlySeen;
    for (GameObject* object : scene.Objects()) {
        for (MeshRenderer* renderer : object->GetComponents<MeshRenderer>()) {
            if (!renderer->IsLive()) {
                renderer->seenLastFrame = false;
                continue;
            }
            bool seen = false;
            const Bounds bounds = renderer->WorldBounds();
            const uint32_t layerBit = 1u << object->layer();
            for (const auto& [planes, mask] : views)
                if ((mask & layerBit) && BoxInside(planes, bounds)) {
                    seen = true;
                    break;
                }
            if (seen && !renderer->seenLastFrame) newlySeen.push_back(object);
            renderer->seenLastFrame = seen;
        }
    }
    for (GameObject* object : newlySeen) {
        std::vector<Component*> components;
        for (const auto& c : object->components()) components.push_back(c.get());
        for (Component* c : components) c->OnBecameVisible();
    }
}

void RegisterGraphicsTypes(TypeRegistry& registry) {
    registry.AddEnum<CameraClear>("CameraClear", {{"Skybox", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3}});
    registry.AddEnum<MeshShape>("MeshShape", {{"Box", 0}, {"Plane", 1}, {"Cylinder", 2}, {"Sphere", 3}, {"Capsule", 4}, {"Wedge", 5}});
    registry.AddEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    registry.AddEnum<FogMode>("FogMode", {{"Off", 0}, {"Linear", 1}, {"Exponential", 2}});
    registry.Add<Camera>("Camera");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Light>("Light");
    registry.Add<RenderSettings>("RenderSettings");
    registry.AddEnum<ModelFit>("ModelFit", {{"Stretch", 0}, {"Contain", 1}});
    registry.Add<ModelRenderer>("ModelRenderer");
    registry.Add<TimeOfDaySky>("TimeOfDaySky");
    registry.Add<LightFlicker>("LightFlicker");
}

}  // namespace engine
