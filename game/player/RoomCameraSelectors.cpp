#include "game/player/RoomCameraSelectors.h"

#include "game/core/Constant.h"
#include "game/levels/cinematics/EndCutScene.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void RoomCameraSelectors::Reflect(engine::TypeBuilder<RoomCameraSelectors>& type) {
    type.Field("endCutScene", &RoomCameraSelectors::endCutScene)
        .Field("myCameraToEnable", &RoomCameraSelectors::myCameraToEnable);
}

void RoomCameraSelectors::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    if (EndCutScene* cutScene = endCutScene.Get()) cutScene->targetCamera = myCameraToEnable;
}

}  // namespace game
