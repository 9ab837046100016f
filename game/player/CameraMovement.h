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

// A follow camera that keeps a clear view of `player`. Every physics step it tries, in order, the
// standard spot (target + relCameraPos), the points a quarter, half and three quarters of the way
// up to the overhead spot, and the overhead spot (target + up x relCameraPosMag); the first from
// which a ray toward the target (at most relCameraPosMag long) hits nothing or the target becomes
// newPos (none: newPos stays). The camera then eases toward newPos and toward looking at the
// target by smooth x step.
class CameraMovement final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraMovement>& type);

    float smooth = 1.5f;
    engine::Handle<engine::GameObject> player;
    glm::vec3 relCameraPos{0.0f};
    float relCameraPosMag = 0.0f;  // |relCameraPos| - 0.5, when created
    glm::vec3 newPos{0.0f};

    void Awake() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool ViewingPosCheck(const glm::vec3& checkPos, const engine::GameObject& target) const;
};

}  // namespace game
