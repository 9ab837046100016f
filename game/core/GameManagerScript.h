#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>

#include <map>

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AlertComponent;
class Controller3DExample;
class HUD;
class SoundManager;

// The per-level game state on the object tagged "Manager": hiding in a hiding place and leaving
// it (the hide button, with the camera rig's glide to the hiding spot and back), the two-value
// game state, and the door keys the player holds (key 0 from the start).
//
// Hide states: visible (hidePlayer false, clicked false, ActionCompleted true) -> HidePlayer ->
// gliding in (hidePlayer true, ActionCompleted false) -> hidden (ActionCompleted true) ->
// HidePlayer -> gliding out (hidePlayer false, clicked true, ActionCompleted false) -> visible
// (rig back at local (0, 2, 0), movement speed 2). A press during a glide only hides the joystick.
// The hidden flag is AlertComponent::hidePlayer.
class GameManagerScript final : public engine::Component {
public:
    enum class GameState : int { HIDE = 0, UNHIDE = 1 };

    static void Reflect(engine::TypeBuilder<GameManagerScript>& type);
    // Registers the enum "GameState".
    static void RegisterEnums(engine::TypeRegistry& registry);

    engine::Handle<engine::GameObject> player;     // the body with the Controller3DExample
    engine::Handle<engine::GameObject> neighbor;   // the enemy; its AlertComponent is in its subtree
    engine::Handle<engine::GameObject> camObject;  // the camera rig (found at start)
    engine::Handle<engine::GameObject> HUD;        // the HUD object; its sound source plays while hidden
    engine::Handle<engine::GameObject> joyStick;
    engine::Handle<engine::GameObject> HintMod;
    engine::Handle<engine::Image> hideBtn;
    engine::Sprite hide;    // the button's face while the player is visible
    engine::Sprite unHide;  // its face while hidden
    engine::Handle<SoundManager> soundMgr;  // found at start
    glm::vec3 previousPosition{0.0f};  // where the rig stood before hiding (world)
    glm::vec3 movingPosition{0.0f};    // the hiding spot (world), from the hiding place's trigger
    bool clicked = false;
    bool ActionCompleted = true;
    bool tutorialBasedHide = false;
    GameState previousGameState = GameState::HIDE;
    GameState currentGameState = GameState::HIDE;
    std::map<int, bool> DoorKeys;

    // Finds the camera rig (parent of the object tagged "MainCamera", else that object) and the
    // sound manager, and gives the player key 0.
    void Start() override;
    // The camera glide.
    void Update() override;

    // The hide button: hides in the hiding spot, or leaves it (during the unhide tutorial:
    // UnHideTutorial instead).
    void HidePlayer();
    void GetPosition(float x, float y, float z);
    // Ends the unhide tutorial: leaves the hiding place and wins the level 2 s later (FinishLevel).
    void UnHideTutorial();
    // Stores the hide tutorial as unplayed and asks the HUD for the level win.
    void FinishLevel();
    // Shows the HUD object, the joystick and the hint module.
    void CinematicEnd();

    void ChangeState(GameState state);
    // Records the state without acting on it.
    void SetGameState(GameState state);
    void SetPreviousGameState(GameState state);
    [[nodiscard]] GameState GetCurrentGameState() const { return currentGameState; }
    [[nodiscard]] GameState GetPreviousGameState() const { return previousGameState; }
    void UNHIDE();

    // Door keys of this level.
    void AddKeyToInventory(int keyId);
    [[nodiscard]] bool hasKey(int keyId) const;

private:
    [[nodiscard]] game::HUD* HudComponent() const;
    [[nodiscard]] AlertComponent* EnemyAlert() const;
    [[nodiscard]] Controller3DExample* PlayerMovement() const;
    void SetButtonFace(const engine::Sprite& face);
    void SetJoystickShown(bool shown);
    void SetRigColliderEnabled(bool enabled);
    void SetHudSoundOn(bool on);
    void SetPlayerSpeed(float speed);
    static void LogAlertValue();
};

}  // namespace game
