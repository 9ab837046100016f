/*
 * Drives hiding through a few flags that the button handler sets and Update reads on each frame.
 * HidePlayer flips the hidden flag and clears ActionCompleted; Update then moves the camera rig
 * toward movingPosition or previousPosition and sets ActionCompleted on arrival, which lets the
 * next press through. GetPosition has to supply the hiding spot before the press, or the rig heads
 * for the last stored point. The hidden flag is a static of AlertComponent, so it is shared beyond
 * this instance. The private helpers tolerate empty handles by doing nothing or returning null.
 */
#include "game/core/GameManagerScript.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/core/SoundManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiReflection.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

constexpr const char* kMainCameraTag = "MainCamera";
// Each glide step covers only a fraction of the remaining distance, so the rig would creep toward
// its target without landing on it. Within this distance the glide counts as finished and the rig
// is placed directly.
constexpr float kArrivalDistance = 0.3f;
constexpr float kGlideInRate = 2.0f;
constexpr float kGlideOutRate = 1.0f;
constexpr float kWalkSpeedAfterHiding = 2.0f;
const glm::vec3 kRigLocalPosition{0.0f, 2.0f, 0.0f};

const char* StateName(GameManagerScript::GameState state) {
    return state == GameManagerScript::GameState::HIDE ? "HIDE" : "UNHIDE";
}

}  // namespace

void GameManagerScript::Reflect(engine::TypeBuilder<GameManagerScript>& type) {
    // UnHideTutorial passes the text "FinishLevel" to Invoke, so the name registered here and that
    // string have to change together.
    type.Field("player", &GameManagerScript::player)
        .Field("neighbor", &GameManagerScript::neighbor)
        .Field("camObject", &GameManagerScript::camObject)
        .Field("HUD", &GameManagerScript::HUD)
        .Field("joyStick", &GameManagerScript::joyStick)
        .Field("HintMod", &GameManagerScript::HintMod)
        .Field("hideBtn", &GameManagerScript::hideBtn)
        .Field("hide", &GameManagerScript::hide)
        .Field("unHide", &GameManagerScript::unHide)
        .Field("soundMgr", &GameManagerScript::soundMgr)
        .Field("previousPosition", &GameManagerScript::previousPosition)
        .Field("movingPosition", &GameManagerScript::movingPosition)
        .Field("clicked", &GameManagerScript::clicked)
        .Field("ActionCompleted", &GameManagerScript::ActionCompleted)
        .Field("tutorialBasedHide", &GameManagerScript::tutorialBasedHide)
        .Field("previousGameState", &GameManagerScript::previousGameState)
        .Field("currentGameState", &GameManagerScript::currentGameState)
        .Method("HidePlayer", &GameManagerScript::HidePlayer)
        .Method("UnHideTutorial", &GameManagerScript::UnHideTutorial)
        .Method("FinishLevel", &GameManagerScript::FinishLevel)
        .Method("CinematicEnd", &GameManagerScript::CinematicEnd)
        .Method("UNHIDE", &GameManagerScript::UNHIDE)
        .Method("AddKeyToInventory", &GameManagerScript::AddKeyToInventory);
}

void GameManagerScript::RegisterEnums(engine::TypeRegistry& registry) {
    // The numbers repeat the values in the enum's declaration and must stay in step with them.
    registry.AddEnum<GameState>("GameState", {{"HIDE", 0}, {"UNHIDE", 1}});
}

void GameManagerScript::Start() {
    if (engine::GameObject* camera = scene().FindWithTag(kMainCameraTag)) {
        camObject = camera->parent() ? camera->parent() : camera;
    }
    soundMgr = scene().FindObjectOfType<SoundManager>();
    AddKeyToInventory(0);
}

void GameManagerScript::Update() {
    if (!camObject.Get()) camObject = scene().FindWithTag(kMainCameraTag);
    engine::GameObject* rig = camObject.Get();
    // Between glides the rig is left alone, so whatever else positions it is not overridden from
    // here.
    if (ActionCompleted || !rig) return;

    engine::Transform& pose = rig->transform();
    const float dt = time().DeltaTime();
    if (AlertComponent::hidePlayer) {
        if (glm::distance(pose.position(), movingPosition) > kArrivalDistance) {
            // With a frame time of 0.02 s the factor is 2 * 0.02 = 0.04, so a rig 5 units away
            // moves 0.2 and is 4.8 away on the next frame.
            pose.SetPosition(engine::math::Lerp(pose.position(), movingPosition, kGlideInRate * dt));
            return;
        }
        pose.SetPosition(movingPosition);
        ActionCompleted = true;
        return;
    }
    // clicked was set by the press that hid the player and is still set on the way out. Clearing
    // it, as UNHIDE does, stops the glide back.
    if (!clicked) return;
    if (glm::distance(pose.position(), previousPosition) > kArrivalDistance) {
        pose.SetPosition(engine::math::Lerp(pose.position(), previousPosition, kGlideOutRate * dt));
        return;
    }
    ActionCompleted = true;
    // previousPosition is only the world-space target of the glide; the final pose is set relative
    // to the parent, so the rig sits correctly on the body again.
    pose.SetLocalPosition(kRigLocalPosition);
    // Joystick, collider and speed come back only after arrival. The speed is a fixed value, not
    // the one in force before hiding.
    SetJoystickShown(true);
    SetRigColliderEnabled(true);
    clicked = false;
    SetPlayerSpeed(kWalkSpeedAfterHiding);
}

void GameManagerScript::HidePlayer() {
    SetJoystickShown(false);
    // Without this lock, a press while gliding out would take the hiding branch and store a
    // halfway point as previousPosition.
    if (!ActionCompleted) return;

    if (!AlertComponent::hidePlayer) {
        if (auto* sounds = soundMgr.Get()) sounds->PlaySound(SoundManager::SoundEfect::HIDE);
        SetHudSoundOn(true);
        // The position has to be read before Update starts to move the rig, because it is the
        // target of the way back.
        if (auto* rig = camObject.Get()) previousPosition = rig->transform().position();
        SetPlayerSpeed(0.0f);
        SetRigColliderEnabled(false);
        ActionCompleted = false;
        clicked = true;
        AlertComponent::hidePlayer = true;
        SetButtonFace(unHide);
        SetJoystickShown(false);
        if (auto* alert = EnemyAlert()) alert->StopLookingForTarget();
        // The panel is closed only on level 6 and only while the stored tutorial value is still 0.
        if (PreferenceManager::getHideTutorialPlayed() == 0 && Constant::CurrLevel == 6) {
            if (game::HUD* hud = HudComponent()) hud->DisableHideTutorialPanel();
        }
        engine::Log::Info("Player Has been in hide state");
        return;
    }

    SetHudSoundOn(false);
    game::HUD* hud = HudComponent();
    if (hud) {
        if (auto* stick = hud->joyStick.Get()) stick->SetActive(true);
    }
    const engine::GameObject* body = player.Get();
    auto* bodyController = body ? body->GetComponent<PlayerController>() : nullptr;
    // The tutorial exit makes the same state changes inside UnHideTutorial, so returning here
    // keeps the enemy's search from being started twice. That method also sets hideTutorialValue
    // to 0 on the object tagged "Player".
    if (bodyController && bodyController->hideTutorialValue == 1) {
        tutorialBasedHide = true;
        if (hud) hud->DisableUnHideTutorialPanel();
        UnHideTutorial();
        return;
    }
    // Clearing ActionCompleted wakes Update, which finds hidePlayer false and clicked still true
    // and so glides the rig out.
    ActionCompleted = false;
    SetButtonFace(hide);
    AlertComponent::hidePlayer = false;
    if (auto* alert = EnemyAlert()) alert->StartLookingForTarget();
    LogAlertValue();
}

// Stores the glide target rather than returning one. Update reads it on each frame, so a call
// while gliding in redirects the rig.
void GameManagerScript::GetPosition(float x, float y, float z) { movingPosition = glm::vec3(x, y, z); }

void GameManagerScript::UnHideTutorial() {
    ActionCompleted = false;
    SetButtonFace(hide);
    AlertComponent::hidePlayer = false;
    if (engine::GameObject* body = scene().FindWithTag(Constant::TAG::PLAYER)) {
        if (auto* controller = body->GetComponent<PlayerController>()) controller->hideTutorialValue = 0;
    }
    if (auto* alert = EnemyAlert()) alert->StartLookingForTarget();
    LogAlertValue();
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kUnHideTutorialEnd));
    // The delay is not tied to the glide: at rate 1, a rig that starts 5 units away still has
    // roughly 0.7 to go after 2 s.
    Invoke("FinishLevel", 2.0f);
}

void GameManagerScript::FinishLevel() {
    // Written before the HUD check, so the value is stored even when no win screen can be shown.
    PreferenceManager::setHideTutorialPlayed(0);
    game::HUD* hud = HudComponent();
    if (!hud) {
        engine::Log::Warning(Describe() + ": no HUD to show the level win");
        return;
    }
    hud->ShowLevelWin();
}

void GameManagerScript::CinematicEnd() {
    if (auto* hudObject = HUD.Get()) hudObject->SetActive(true);
    SetJoystickShown(true);
    if (auto* hints = HintMod.Get()) hints->SetActive(true);
}

// Switches the flags, button, joystick and enemy search but leaves ActionCompleted alone, so a rig
// at rest does not start to glide. Movement speed, collider and HUD sound are not touched either.
void GameManagerScript::ChangeState(GameState state) {
    engine::Log::Info(std::string("ChangeState:: ") + StateName(state));
    // The old state must be saved before it is overwritten, or both fields would hold the new one.
    previousGameState = currentGameState;
    currentGameState = state;
    AlertComponent* alert = EnemyAlert();
    if (state == GameState::HIDE) {
        AlertComponent::hidePlayer = true;
        SetButtonFace(unHide);
        clicked = true;
        SetJoystickShown(false);
        if (alert) alert->StopLookingForTarget();
        return;
    }
    SetButtonFace(hide);
    AlertComponent::hidePlayer = false;
    clicked = false;
    SetJoystickShown(true);
    if (alert) alert->StartLookingForTarget();
}

void GameManagerScript::SetGameState(GameState state) {
    previousGameState = currentGameState;
    currentGameState = state;
}

void GameManagerScript::SetPreviousGameState(GameState state) { previousGameState = state; }

void GameManagerScript::UNHIDE() { clicked = false; }

// Adding a key twice changes nothing. The stored value is always true, and hasKey tests only
// whether the entry exists.
void GameManagerScript::AddKeyToInventory(int keyId) { DoorKeys.try_emplace(keyId, true); }

bool GameManagerScript::hasKey(int keyId) const { return DoorKeys.contains(keyId); }

// The type is written with its namespace because the member HUD hides the class name inside this
// class.
game::HUD* GameManagerScript::HudComponent() const {
    const engine::GameObject* hudObject = HUD.Get();
    return hudObject ? hudObject->GetComponent<game::HUD>() : nullptr;
}

AlertComponent* GameManagerScript::EnemyAlert() const {
    const engine::GameObject* enemy = neighbor.Get();
    return enemy ? enemy->GetComponentInChildren<AlertComponent>(true) : nullptr;
}

Controller3DExample* GameManagerScript::PlayerMovement() const {
    const engine::GameObject* body = player.Get();
    return body ? body->GetComponent<Controller3DExample>() : nullptr;
}

void GameManagerScript::SetButtonFace(const engine::Sprite& face) {
    if (auto* image = hideBtn.Get()) image->sprite = face;
}

void GameManagerScript::SetJoystickShown(bool shown) {
    if (auto* stick = joyStick.Get()) stick->SetActive(shown);
}

void GameManagerScript::SetRigColliderEnabled(bool enabled) {
    const engine::GameObject* rig = camObject.Get();
    if (auto* collider = rig ? rig->GetComponent<engine::BoxCollider>() : nullptr) collider->SetEnabled(enabled);
}

void GameManagerScript::SetHudSoundOn(bool on) {
    const engine::GameObject* hudObject = HUD.Get();
    if (auto* source = hudObject ? hudObject->GetComponent<engine::AudioSource>() : nullptr) source->SetEnabled(on);
}

void GameManagerScript::SetPlayerSpeed(float speed) {
    if (auto* movement = PlayerMovement()) movement->movementSpeed = speed;
}

void GameManagerScript::LogAlertValue() {
    engine::Log::Info(std::string("Alert Component Value is ") + (AlertComponent::hidePlayer ? "True" : "False"));
}

}  // namespace game
