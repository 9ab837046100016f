/*
 * Coordinates the player's speeds, tutorial zones and hint arrow. Awake stores the speeds that the
 * freeze and restore methods rely on, and trigger entries choose tutorial steps from tags, the
 * level and saved flags. RedirectPlayerToHintPosition starts GuideToTarget, which replans a path
 * and feeds its next corner to the ArrowLookAt on origin. The hint manager's change event then
 * leads to OnInstructionUpdate, which hides the arrow again.
 */
#include "game/player/PlayerController.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/ArrowLookAt.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kForwardTutorialTag = "ForwardTutorial";
constexpr const char* kHideForwardTutorialTag = "HideForwardTutorial";
constexpr const char* kHideTutorialTag = "HideTutorial";
constexpr const char* kGhostIndicatorTutorialTag = "GhostIndicatorTutorial";
constexpr float kHideTutorialPanelDelay = 1.0f;
constexpr float kGuideReplanSeconds = 0.5f;
}  // namespace

// The method names registered here must match the strings used to call them, such as
// "EnableTutorialCollider" in OnTriggerEnter.
void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& type) {
    type.Field("myController3D", &PlayerController::myController3D)
        .Field("myCameraFollowExample", &PlayerController::myCameraFollowExample)
        .Field("pointForMyRaycast", &PlayerController::pointForMyRaycast)
        .Field("myCNControl", &PlayerController::myCNControl)
        .Field("hideTutorialValue", &PlayerController::hideTutorialValue)
        .Field("Hud", &PlayerController::Hud)
        .Field("playerCamObject", &PlayerController::playerCamObject)
        .Field("enemy", &PlayerController::enemy)
        .Field("HideTutorial", &PlayerController::HideTutorial)
        .Field("currentRotation", &PlayerController::currentRotation)
        .Field("myHorizontalRotationSpeed", &PlayerController::myHorizontalRotationSpeed)
        .Field("myVerticalRotationSpeed", &PlayerController::myVerticalRotationSpeed)
        .Field("myMovementSpeed", &PlayerController::myMovementSpeed)
        .Field("origin", &PlayerController::origin)
        .Field("target", &PlayerController::target)
        .Field("ArrowCam", &PlayerController::ArrowCam)
        .Field("hintManager", &PlayerController::hintManager)
        .Method("StopMovementAndRotation", &PlayerController::StopMovementAndRotation)
        .Method("ResetMovementAndRotationSpeeds", &PlayerController::ResetMovementAndRotationSpeeds)
        .Method("OnInstructionUpdate", &PlayerController::OnInstructionUpdate)
        .Method("EnableTutorialCollider", &PlayerController::EnableTutorialCollider);
}

void PlayerController::Awake() {
    // Taken before any start step, so the scene's values are stored, not a later writer's.
    if (const Controller3DExample* mover = myController3D.Get()) myMovementSpeed = mover->movementSpeed;
    if (const CameraFollowExample* look = myCameraFollowExample.Get()) {
        myVerticalRotationSpeed = look->verticalRotationSpeed;
        myHorizontalRotationSpeed = look->horizontalRotationSpeed;
    }
    path.Clear();
    enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    Hud = scene().FindWithTag(Constant::TAG::HUD);
    playerCamObject = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    // Resets whatever value the scene stored for this field.
    hideTutorialValue = 0;
}

// Handles tutorial zones, using saved flags so that most steps do not repeat in later sessions. In
// level 1 the forward tutorial ignores its flag: with a saved 1 it still starts there, but not in
// level 2.
void PlayerController::OnTriggerEnter(engine::Collider& other) {
    const int level = Constant::CurrLevel;
    // One zone may carry more than one of these; they are tested in this order.
    if (other.CompareTag(kForwardTutorialTag) && (PreferenceManager::getForwardTutorialValue() == 0 || level == 1)) {
        if (HUD* hud = HudComponent()) hud->ShowForwardTutorialScreen();
        Constant::LogDesignEvent(DesignEvents::LevelStep(level, DesignEvents::kMoveForwardStart));
        if (const engine::GameObject* rig = playerCamObject.Get()) currentRotation = rig->transform().eulerAngles();
        // The saved flag alone would not stop a second start in level 1, so the zone's collider is
        // switched off as well.
        other.SetEnabled(false);
        PreferenceManager::setForwardTutorialValue(1);
    }
    if (other.CompareTag(kHideForwardTutorialTag)) {
        other.gameObject()->SetActive(false);
        if (HUD* hud = HudComponent()) hud->HideForwardTutorialScreen();
    }
    if (other.CompareTag(kHideTutorialTag) && PreferenceManager::getHideTutorialPlayed() == 0) {
        // The panel opens through a delayed call by name, while the zone is closed at once below,
        // so walking in again during the delay does not queue a second call. The saved flag is not
        // written here; EnableUnhide sets it when the enemy arrives.
        Invoke("EnableTutorialCollider", kHideTutorialPanelDelay);
        hideTutorialValue = 1;
        if (engine::BoxCollider* zone = other.gameObject()->GetComponent<engine::BoxCollider>()) zone->SetEnabled(false);
        HideTutorial = true;
    }
    if (other.CompareTag(kGhostIndicatorTutorialTag) && PreferenceManager::GetGhostIndicatorTutorialStatus() == 0) {
        Constant::LogDesignEvent(DesignEvents::LevelStep(level, DesignEvents::kGhostIndicatorTutorialStart));
        // Saved before the panel is shown, so the step counts as played even if no HUD is found.
        PreferenceManager::SetGhostIndicatorTutorialStatus(1);
        other.gameObject()->SetActive(false);
        if (HUD* hud = HudComponent()) hud->ShowGhostIndicatorTutorial();
    }
}

// Freezes by zeroing speeds and leaves both components running: the capsule still falls and the
// pad is still read, but neither walking nor looking has an effect.
void PlayerController::StopMovementAndRotation() {
    if (Controller3DExample* mover = myController3D.Get()) mover->movementSpeed = 0.0f;
    if (CameraFollowExample* look = myCameraFollowExample.Get()) {
        look->horizontalRotationSpeed = 0.0f;
        look->verticalRotationSpeed = 0.0f;
    }
}

// Writes back the values from Awake rather than those before the last freeze, so repeated freezes
// cannot store 0 as the normal speed.
void PlayerController::ResetMovementAndRotationSpeeds() {
    if (Controller3DExample* mover = myController3D.Get()) mover->movementSpeed = myMovementSpeed;
    if (CameraFollowExample* look = myCameraFollowExample.Get()) {
        look->horizontalRotationSpeed = myHorizontalRotationSpeed;
        look->verticalRotationSpeed = myVerticalRotationSpeed;
    }
}

void PlayerController::RedirectPlayerToHintPosition(engine::Handle<engine::GameObject> Pos) {
    if (engine::GameObject* arrow = origin.Get()) arrow->SetActive(true);
    if (engine::GameObject* camera = ArrowCam.Get()) camera->SetActive(true);
    HintManager::OnInstructionChanged.Add(this, &PlayerController::OnInstructionUpdate);
    const HintManager* hints = Hints();
    // An index of -1 in the event means that no hint manager was found.
    Constant::LogDesignEvent(DesignEvents::ShowDirectionHint(Constant::CurrLevel, true, hints ? hints->hintIndex : -1,
                                                             hints ? hints->instructionIndex : -1));
    // Set before the sequence starts, because GuideToTarget reads target itself. It reads it again
    // on each round, so a new destination takes effect without a restart.
    target = Pos;
    StartCoroutine(GuideToTarget());
}

// Ends the visible part of the guide when the instruction changes. It uses previousHintIndex
// because the marker to hide belongs to the hint just left.
void PlayerController::OnInstructionUpdate() {
    if (engine::GameObject* arrow = origin.Get()) arrow->SetActive(false);
    const HintManager* hints = Hints();
    // The empty check must come before size() - 1, which would wrap to a huge unsigned number for
    // an empty list.
    if (hints && hints->previousHintIndex != -1 && !hints->hints_data.empty()) {
        // A pointer at or past the end gave the last record (and showed its marker).
        const std::size_t last = hints->hints_data.size() - 1;
        // Clamps into the list: with 5 records, 7 gives 4 and -3 gives 0. The lower bound is
        // applied before the cast, since a negative value would turn into a huge index.
        const std::size_t index = std::min(static_cast<std::size_t>(std::max(hints->previousHintIndex, 0)), last);
        if (const HintData* hint = hints->hints_data[index].Get()) {
            if (engine::GameObject* marker = hint->RedirectPosition.Get()) marker->SetActive(false);
        }
    }
    Constant::LogDesignEvent(DesignEvents::ShowDirectionHint(Constant::CurrLevel, false, hints ? hints->hintIndex : -1,
                                                             hints ? hints->instructionIndex : -1));
    // From here on instruction changes no longer reach this component, until the next redirect
    // subscribes it again.
    HintManager::OnInstructionChanged.Remove(this, &PlayerController::OnInstructionUpdate);
}

void PlayerController::EnableTutorialCollider() {
    if (HUD* hud = HudComponent()) hud->EnableHideTutorialPanel();
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kHideTutorialStart));
}

// Loops without an exit of its own. A missing origin, target or navigation module only skips that
// round, so guiding resumes once they are present.
engine::Task PlayerController::GuideToTarget() {
    while (true) {
        const engine::GameObject* from = origin.Get();
        const engine::GameObject* to = target.Get();
        const engine::NavigationSystem* navigation = engine().GetModule<engine::NavigationSystem>();
        if (from && to && navigation) {
            // A failed query clears the path, which leaves the arrow as it was.
            navigation->CalculatePath(from->transform().position(), to->transform().position(), path);
            // Two corners are needed because the arrow aims at the second: for corners A, B and C
            // it points to B. There is no wait between the query and this read, so another guide
            // sequence cannot replace the shared path in between.
            if (path.corners.size() > 1) {
                // Writing the point twice a second is enough, since ArrowLookAt keeps it and turns
                // toward it in every LateUpdate.
                if (ArrowLookAt* arrow = from->GetComponent<ArrowLookAt>()) arrow->mTarget = path.corners[1];
            }
        }
        co_await engine::WaitSeconds(kGuideReplanSeconds);
    }
}

// Uses the cached handle while it is valid and otherwise searches by tag, so a manager created
// later is still found. The result is null when there is none, and callers must check for that.
HintManager* PlayerController::Hints() {
    if (HintManager* hints = hintManager.Get()) return hints;
    if (engine::GameObject* holder = scene().FindWithTag(Constant::TAG::HINT)) hintManager = holder->GetComponent<HintManager>();
    return hintManager.Get();
}

// Searches again when the handle from Awake is empty, which covers a HUD created later or
// replaced. Only the object is cached; the component is fetched on each call.
HUD* PlayerController::HudComponent() {
    if (!Hud.Get()) Hud = scene().FindWithTag(Constant::TAG::HUD);
    engine::GameObject* holder = Hud.Get();
    return holder ? holder->GetComponent<HUD>() : nullptr;
}

}  // namespace game
