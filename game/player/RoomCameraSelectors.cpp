/*
 * Keeps the end cut-scene's target camera in step with the player's room. Entering stores the
 * player's body and tries Select at once; Update repeats the try until the body leaves. Volumes
 * that share a cut-scene write the same targetCamera, so the last one to pass the test wins.
 */
#include "game/player/RoomCameraSelectors.h"

#include "game/core/Constant.h"
#include "game/levels/cinematics/EndCutScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

#include <string>

namespace game {

void RoomCameraSelectors::Reflect(engine::TypeBuilder<RoomCameraSelectors>& type) {
    type.Field("endCutScene", &RoomCameraSelectors::endCutScene)
        .Field("myCameraToEnable", &RoomCameraSelectors::myCameraToEnable);
}

void RoomCameraSelectors::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    inside_ = other.gameObject();
    Select(*other.gameObject());
}

void RoomCameraSelectors::OnTriggerExit(engine::Collider& other) {
    // Other colliders leaving are ignored, and the camera already chosen stays.
    if (other.gameObject() == inside_.Get()) inside_ = nullptr;
}

void RoomCameraSelectors::Update() {
    if (const engine::GameObject* body = inside_.Get()) Select(*body);
}

void RoomCameraSelectors::Select(const engine::GameObject& body) {
    EndCutScene* cutScene = endCutScene.Get();
    // Stopping when the camera is already set keeps the per-frame call from logging it again.
    if (!cutScene || cutScene->targetCamera == myCameraToEnable) return;
    if (const auto* volume = gameObject()->GetComponent<engine::Collider>()) {
        const engine::Bounds room = volume->WorldBounds();
        const glm::vec3 at = body.transform().position();
        // Height is ignored and edges count as inside: with x from 0 to 4, a centre at 4.0 passes
        // and 4.1 does not.
        if (at.x < room.min.x || at.x > room.max.x || at.z < room.min.z || at.z > room.max.z) return;
    }
    cutScene->targetCamera = myCameraToEnable;
    const engine::GameObject* camera = myCameraToEnable.Get();
    engine::Log::Info(Describe() + ": the death scene is filmed from " + (camera ? camera->name() : std::string("no camera")));
}

}  // namespace game
