#pragma once

#include "engine/core/EngineModule.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class MeshRenderer;
class Scene;

// Headless "became visible": in the render phase, a mesh renderer that passes from unseen to seen
// by any enabled camera (view-frustum test against its world bounds, camera culling mask against
// its layer, no occlusion) tells every component of its object once. It arms again after a frame
// unseen, or after being hidden.
//
// Only renderers whose objects have a component that answers OnBecameVisible are tested; the
// list is kept until the scene's structure changes.
class VisibilitySystem final : public EngineModule {
public:
    void OnAdded(Engine& engine) override { engine_ = &engine; }
    void OnRender() override;

    using Planes = std::array<glm::vec4, 6>;
    struct View {
        Planes planes;
        uint32_t mask = 0;  // culling mask
    };

private:
    void RefreshWatched(Scene& scene);

    Engine* engine_ = nullptr;
    std::vector<View> views_;  // the cameras of the last pass until the next one reads them
    std::vector<MeshRenderer*> watched_;
    uint64_t watchedVersion_ = 0;
    std::vector<GameObject*> newlySeen_;
};

// Registers Camera, MeshRenderer, Light, RenderSettings and their enums.
void RegisterGraphicsTypes(class TypeRegistry& registry);

}  // namespace engine
