/*
 * Runs a short step in which the player stands and watches the enemy. Entry by the player moves
 * the instruction bar and the enemy's patrol on and sets the player's speed to zero; a delayed
 * ReleasePlayer moves the bar again and gives back a walking speed.
 */
#include "game/ui/hud/tutorials/ShowNeighbourTutorial.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kWatchSeconds = 10.0f;
constexpr float kWalkSpeedAfter = 3.0f;
}  // namespace

void ShowNeighbourTutorial::Reflect(engine::TypeBuilder<ShowNeighbourTutorial>& type) {
    // Invoke looks the method up by this name, so it must match the string in OnTriggerEnter.
    type.Method("ReleasePlayer", &ShowNeighbourTutorial::ReleasePlayer);
}

void ShowNeighbourTutorial::SetPlayerSpeed(float speed) const {
    engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
    if (auto* movement = player ? player->GetComponent<Controller3DExample>() : nullptr) movement->movementSpeed = speed;
}

void ShowNeighbourTutorial::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    TutorialSupport::AdvanceInstruction(*this);
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (auto* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr) {
        patrol->MoveToNextPosition();
    } else {
        // A missing patrol is only logged; the player is still stopped and released.
        engine::Log::Warning(Describe() + ": no enemy patrol to move on");
    }
    SetPlayerSpeed(0.0f);
    TutorialSupport::DisableOwnCollider(*this);
    Invoke("ReleasePlayer", kWatchSeconds);
}

void ShowNeighbourTutorial::ReleasePlayer() {
    TutorialSupport::AdvanceInstruction(*this);
    // A fixed speed, not the one held before entry: a player who came in at 5 leaves at 3.
    SetPlayerSpeed(kWalkSpeedAfter);
}

}  // namespace game
