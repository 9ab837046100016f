/*
 * Runs a timed sequence on top of the base tool use: stop the player, turn the view, throw,
 * unlock. OnToolPlaced starts the turn and schedules the other two steps by name. The throw itself
 * is left to the WoopeeCushion component, which also schedules the return of the controls stopped
 * here.
 */
#include "game/interaction/WoopeeCushionPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/interaction/ViewTurn.h"
#include "game/interaction/WoopeeCushion.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 1.0f;
constexpr float kThrowDelay = 0.8f;
constexpr float kUnlockDelay = 10.0f;
}  // namespace

void WoopeeCushionPlacer::Reflect(engine::TypeBuilder<WoopeeCushionPlacer>& type) {
    type.Base<ToolPlacer>().Field("CloseddoorReference", &WoopeeCushionPlacer::CloseddoorReference);
    type.Method("Throw", &WoopeeCushionPlacer::Throw).Method("UnlockDoor", &WoopeeCushionPlacer::UnlockDoor);
}

void WoopeeCushionPlacer::OnToolPlaced() {
    ToolPlacer::OnToolPlaced();
    if (!playerController) playerController = scene().FindObjectOfType<PlayerController>();
    if (PlayerController* controller = playerController.Get()) controller->StopMovementAndRotation();
    // The turn needs just a position to look at, so a lock without a doorObject offers its own
    // object instead.
    const OpenDoorByKey* lock = CloseddoorReference.Get();
    const engine::GameObject* door = lock ? lock->doorObject.Get() : nullptr;
    if (!door && lock) door = lock->gameObject();
    if (engine::GameObject* rig = player.Get(); rig && door)
        TurnToward(*rig, rig->transform().position(), door->transform().position(), kTurnSeconds);
    // Both delays count from this moment: the throw comes at 0.8 s, with 0.2 s of the turn left,
    // and the unlock at 10 s, 9.2 s after the throw. The controls are due back at about 1.8 s.
    Invoke("Throw", kThrowDelay);
    Invoke("UnlockDoor", kUnlockDelay);
}

void WoopeeCushionPlacer::Throw() {
    WoopeeCushion* thrower = nullptr;
    // The tagged player is preferred; the scene-wide search covers a thrower placed on another
    // object.
    if (engine::GameObject* body = scene().FindWithTag(Constant::TAG::PLAYER)) thrower = body->GetComponent<WoopeeCushion>();
    if (!thrower) thrower = scene().FindObjectOfType<WoopeeCushion>();
    if (!thrower) {
        engine::Log::Warning(Describe() + ": the player has no WoopeeCushion to throw");
        return;
    }
    thrower->ThrowWoopie();
}

void WoopeeCushionPlacer::UnlockDoor() {
    const OpenDoorByKey* lock = CloseddoorReference.Get();
    engine::GameObject* door = lock ? lock->doorObject.Get() : nullptr;
    // The flag lives in the DoorManual on doorObject itself, so a missing lock, door or component
    // ends in the warning.
    if (auto* manual = door ? door->GetComponent<DoorManual>() : nullptr) {
        manual->isClosedDoor = false;
    } else {
        engine::Log::Warning(Describe() + ": no locked door to unlock");
    }
}

}  // namespace game
