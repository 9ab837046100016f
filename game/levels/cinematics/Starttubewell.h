#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The well pump starting, each time its object is activated: `fuse` moves to fuseDestPosition
// over 1 s, waterFall shows at 1 s, cinematic2 at 3 s, and at 5 s the parent object goes off.
class Starttubewell final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Starttubewell>& type);

    engine::Handle<engine::GameObject> fuse;
    glm::vec3 fuseDestPosition{0.0f};  // world position
    engine::Handle<engine::GameObject> waterFall;
    engine::Handle<engine::GameObject> cinematic2;

    void OnEnable() override;

    void ShowWaterFall();
    void ShowSecondCinematic();
    void DisableParent();
};

}  // namespace game
