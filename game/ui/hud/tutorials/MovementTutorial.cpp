/*
 * Limits the player to one control at a time by writing speeds straight into the two controllers
 * that PlayerController points to. Start turns looking off; the trigger then stops walking, gives
 * horizontal look back and hands over to target. Walking is still at speed 0 when this step ends.
 */
#include "game/ui/hud/tutorials/MovementTutorial.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

void MovementTutorial::Reflect(engine::TypeBuilder<MovementTutorial>& type) {
    type.Field("target", &MovementTutorial::target);
}

void MovementTutorial::Start() {
    PlayerController* player = TutorialSupport::Player(*this);
    if (CameraFollowExample* look = player ? player->myCameraFollowExample.Get() : nullptr) {
        look->horizontalRotationSpeed = 0.0f;
        look->verticalRotationSpeed = 0.0f;
    }
}

void MovementTutorial::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // Done first, so that a further contact does not advance the instruction bar again.
    TutorialSupport::DisableOwnCollider(*this);
    TutorialSupport::AdvanceInstruction(*this);
    if (PlayerController* player = TutorialSupport::Player(*this)) {
        if (Controller3DExample* movement = player->myController3D.Get()) movement->movementSpeed = 0.0f;
        if (CameraFollowExample* look = player->myCameraFollowExample.Get()) {
            // Start overwrote the controller's own value with 0, so the speed comes from the copy
            // kept on the player.
            look->horizontalRotationSpeed = player->myHorizontalRotationSpeed;
        }
    }
    TutorialSupport::SetShown(target, true);
    TutorialSupport::SendStepPair(DesignEvents::kMoveForwardEnd, DesignEvents::kRotateStart);
    // Left to the end because this object sits under the parent and goes inactive with it.
    if (engine::GameObject* holder = gameObject()->parent()) holder->SetActive(false);
}

}  // namespace game
