#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;
class PlayerController;

// The level objective popup. At the level's first frame it stops the player, hides the HUD
// items and the joystick, switches the level's content (the object holding its LevelData) off
// and types the level's objective into ObjText one character (code point) every 0.08 s; 2 s
// after the last character it closes and restores everything. ShowObjective (a scene button)
// closes it early with the whole text, or opens it again later. The first close flips the HUD
// joystick four times over four frames (a reset that leaves it as it was).
//
// The typing and the joystick reset run on this component's object, so it must stay active
// (it should not be ObjPopUp itself).
class ShowLevelObjective final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowLevelObjective>& type);

    static constexpr float kTypingStepSeconds = 0.08f;
    static constexpr float kCloseAfterTypingSeconds = 2.0f;
    static constexpr float kFirstTapAnywhereSeconds = 4.0f;
    static constexpr float kReopenTapAnywhereSeconds = 1.0f;

    engine::Handle<engine::Text> ObjText;
    engine::Handle<engine::GameObject> ObjPopUp;
    engine::Handle<engine::GameObject> tapAnyWheretoPlayBtn;
    engine::Handle<HUD> mhud;  // found by tag "HUD" when not set
    std::string Instruction;   // the level's objective, once the typing began
    engine::Handle<engine::GameObject> level;  // the level content, while the popup switched it off
    engine::Handle<PlayerController> player;
    float p_Movement_Speed = 0.0f;
    float p_vertical_R_Speed = 0.0f;
    float p_horizontal_R_Speed = 0.0f;
    int resetTries = 0;  // joystick flips done (0-4)

    // Shows the tap-anywhere button 4 s later.
    void OnEnable() override;
    // Opens the popup and starts typing (see the class comment).
    void Start() override;

    // Opens the popup when it is closed; closes it at once, with the whole text, when it is open.
    void ShowObjective();
    // Closes the popup: level content back on, objective button, HUD items and joystick shown,
    // the player's speeds restored, the enemy's encounter time set.
    void DisableObjective();
    void EnableTapAnyWhereToPlay();

private:
    [[nodiscard]] std::string ShownObjective() const;
    engine::Task TypeObjective();
    engine::Task ResetJoystick();
    HUD* Hud();
    void SavePlayerSpeedsAndStop();
    void RestorePlayerSpeeds();
    void SetHudShown(bool shown, bool objectiveButton);
    void SetEnemyEncounterTime();
    void StopTyping();
    void LevelBackOn();
    void StartJoystickReset();

    engine::CoroutineHandle typing_;
    bool joystickResetStarted_ = false;
};

}  // namespace game
