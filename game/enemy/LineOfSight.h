#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AlertComponent;

// The enemy's sight (on a child of the enemy carrying a sphere-shaped trigger collider whose
// radius is the sight range). While the player (tagged "Player") is inside the sphere, a polling
// sequence casts a ray from pointForRaycast to the player every 0.4 s against the layers "House"
// and "Player"; the first ray that reaches the player while AlertComponent::hidePlayer is false
// hands the alert to alertComp and ends that stay's polling. There is no view angle.
class LineOfSight final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LineOfSight>& type);

    // The last sight ray's result.
    struct RayHit {
        engine::Handle<engine::GameObject> object;  // none when the ray hit nothing
        glm::vec3 point{0.0f};
        float distance = 0.0f;
    };

    bool isMom = false;  // the mother character: detection and catch turn the player's camera to her head
    RayHit hit;
    bool targetInLineOFSight = false;  // the player is in the sphere and no alert came from this stay yet
    engine::Handle<engine::GameObject> pointForRaycast;  // the eyes; this object's own position without one
    engine::Handle<AlertComponent> alertComp;
    engine::Handle<engine::GameObject> _target;  // the player while inside the sphere

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // True when a ray from pointForRaycast towards TARGET's position raised by 1 (at most 100
    // long, layers "House" and "Player") first hits an object tagged "Player" and the player is
    // not hiding. False without a target.
    [[nodiscard]] bool canSeePlayer(const engine::GameObject* target);
    // The polling sequence: while targetInLineOFSight, wait 0.4 s and test the sight; a hit
    // clears the flag and raises the alert. Several may run at once; all read the same flag.
    engine::Task locateTarget();
    // Starts locateTarget as a sequence of this component.
    void StartLocating();
};

}  // namespace game
