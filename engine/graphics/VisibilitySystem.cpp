/*
 * Finds mesh renderers that have just come into a camera's view and calls OnBecameVisible on their
 * objects' components; it also registers the graphics types. OnRender refreshes the watched list,
 * rebuilds the camera views and compares what is seen now with the stored state of each watched
 * renderer. Callbacks run only after that loop has finished, so they cannot disturb the list while
 * it is being walked.
 */
#include "engine/graphics/VisibilitySystem.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/IndoorVolume.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightFlicker.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/TimeOfDaySky.h"

#include <array>

namespace engine {
namespace {

using Planes = VisibilitySystem::Planes;

// Frustum planes (inward normals) from a view-projection matrix.
Planes ExtractPlanes(const glm::mat4& m) {
    // glm stores columns, so transposing makes t[0]..t[3] the rows of the matrix. A point is
    // inside when -w <= x <= w, and likewise for y and z, which gives one sum and one difference
    // with row 3 per axis.
    const glm::mat4 t = glm::transpose(m);
    Planes p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Unit normals make plane.w a distance in world units.
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

bool BoxInside(const VisibilitySystem::Planes& planes, const Bounds& b) {
    for (const auto& plane : planes) {
        const glm::vec3 n(plane);
        // Picks the corner farthest along the normal; for normal (1, 0, 0) that has x = max.x. If
        // even this corner is behind the plane, the whole box is. The test errs towards visible: a
        // box near a frustum edge can pass while lying outside.
        const glm::vec3 positive(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(n, positive) + plane.w < 0.0f) return false;
    }
    return true;
}

bool HiddenService(const GameObject& object) {
    // A hidden service object hides its whole subtree, so the parents are checked too.
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->isHiddenService()) return true;
    return false;
}

// Whether a component of the object answers OnBecameVisible (a component of a type outside the
// registry may).
bool Listens(const GameObject& object) {
    for (const auto& c : object.components())
        if ((c->Type() ? c->Type()->hooks : kHookAll) & kHookOnBecameVisible) return true;
    return false;
}

bool SeenBy(const std::vector<VisibilitySystem::View>& views, const MeshRenderer& renderer) {
    // The shift needs a layer below 32, the width of the masks.
    const uint32_t layerBit = 1u << renderer.gameObject()->layer();
    bool anyLayer = false;
    // Masks are compared first so that the bounds are not computed for a layer no camera draws.
    for (const auto& view : views) anyLayer |= (view.mask & layerBit) != 0;
    if (!anyLayer) return false;
    const Bounds bounds = renderer.WorldBounds();
    for (const auto& view : views)
        if ((view.mask & layerBit) && BoxInside(view.planes, bounds)) return true;
    return false;
}

}  // namespace

void VisibilitySystem::RefreshWatched(Scene& scene) {
    if (watchedVersion_ == scene.StructureVersion()) return;
    watchedVersion_ = scene.StructureVersion();
    watched_.clear();
    for (MeshRenderer* renderer : scene.ComponentsOfType<MeshRenderer>()) {
        if (renderer->IsDestroyed()) continue;
        const bool listens = Listens(*renderer->gameObject());
        if (listens && !renderer->watchedForVisibility) {
            // A renderer that was there at the last pass but not tested (its object gained a
            // listener since) starts from what that pass's cameras see of it now; a new one
            // starts unseen.
            renderer->seenLastFrame = renderer->visibilityPassed && renderer->IsLive() && SeenBy(views_, *renderer);
        }
        // Set on renderers without a listener as well, so that one gaining a listener later can be
        // told from a new one.
        renderer->visibilityPassed = true;
        renderer->watchedForVisibility = listens;
        if (listens) watched_.push_back(renderer);
    }
}

void VisibilitySystem::OnRender() {
    Scene& scene = engine_->scene();
    // Must come before views_ is cleared: it tests newly watched renderers against the cameras of
    // the previous pass.
    RefreshWatched(scene);
    // Live cameras, as a search for cameras would find them (hidden service objects never see).
    views_.clear();
    for (Camera* camera : scene.ComponentsOfType<Camera>()) {
        if (!camera->IsLive() || camera->IsDestroyed() || HiddenService(*camera->gameObject())) continue;
        const auto mask = static_cast<uint32_t>(camera->cullingMask);
        views_.push_back({ExtractPlanes(camera->ProjectionMatrix(engine_->screen()) * camera->ViewMatrix()), mask});
    }
    newlySeen_.clear();
    for (MeshRenderer* renderer : watched_) {
        if (renderer->IsDestroyed()) continue;
        if (!renderer->IsLive()) {
            // Hiding counts as unseen, so showing the renderer again in view notifies again.
            renderer->seenLastFrame = false;
            continue;
        }
        const bool seen = SeenBy(views_, *renderer);
        // An object with several renderers is listed once for each one that came into view.
        if (seen && !renderer->seenLastFrame) newlySeen_.push_back(renderer->gameObject());
        renderer->seenLastFrame = seen;
    }
    if (newlySeen_.empty()) return;
    // Objects are freed only in the destruction phase, so the pointers hold through this pass.
    const std::vector<GameObject*> objects = newlySeen_;
    for (GameObject* object : objects) {
        std::vector<Component*> components;
        // The pointers are copied first because a callback may add components, which would
        // invalidate iteration over the object's own list.
        for (const auto& c : object->components()) components.push_back(c.get());
        for (Component* c : components) c->OnBecameVisible();
    }
}

// The numbers repeat the enumerators in the headers, so an enumerator that is added or renumbered
// there needs the same change here.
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
    registry.Add<IndoorVolume>("IndoorVolume");
    registry.Add<TimeOfDaySky>("TimeOfDaySky");
    registry.Add<LightFlicker>("LightFlicker");
}

}  // namespace engine
