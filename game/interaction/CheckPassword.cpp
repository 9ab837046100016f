/*
 * Runs a keypad panel from opening to closing. OnEnable turns the view and starts the blinking
 * frame, and OnDisable stops the blinking however the panel was closed. PasswordCheck either
 * reports a wrong code and keeps the panel open, or works through the unlocking steps and hides
 * it; Cancel hides it without unlocking. Both ways of closing go through RestorePlayer to give the
 * player normal speeds again.
 */
#include "game/interaction/CheckPassword.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/ViewTurn.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/StartHighlighter.h"

namespace game {

namespace {

constexpr float kViewTurnSeconds = 0.5f;
constexpr float kMessageSeconds = 2.0f;
constexpr const char* kMainDoorTag = "MainDoor";
constexpr const char* kMainCameraTag = "MainCamera";

void LogStep(const char* suffix) { Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, suffix)); }

}  // namespace

void CheckPassword::Reflect(engine::TypeBuilder<CheckPassword>& type) {
    type.Field("Password", &CheckPassword::Password)
        .Field("PasswordText", &CheckPassword::PasswordText)
        .Field("Msg", &CheckPassword::Msg)
        .Field("Blocker", &CheckPassword::Blocker)
        .Field("PassMachine", &CheckPassword::PassMachine)
        .Field("correct", &CheckPassword::correct)
        .Field("Highlighter", &CheckPassword::Highlighter)
        .Field("DoorPoint", &CheckPassword::DoorPoint);
    // PasswordCheck invokes disableMsg by this string, so a rename must change both places.
    type.Method("PasswordCheck", &CheckPassword::PasswordCheck)
        .Method("Cancel", &CheckPassword::Cancel)
        .Method("disableMsg", &CheckPassword::disableMsg);
}

// Does nothing when Highlighter is unset or has no StartHighlighter, so callers need no check of
// their own.
void CheckPassword::SetHighlight(bool on) const {
    engine::GameObject* frame = Highlighter.Get();
    auto* blinker = frame ? frame->GetComponent<StartHighlighter>() : nullptr;
    if (!blinker) return;
    if (on) {
        blinker->StartHighlight();
    } else {
        blinker->StopHighlight();
    }
}

void CheckPassword::OnEnable() {
    LogStep(DesignEvents::kOpenPasswordPanel);
    engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
    const engine::GameObject* camera = scene().FindWithTag(kMainCameraTag);
    const engine::GameObject* point = DoorPoint.Get();
    // The rig is what turns, but the direction is taken from the camera's position. If either of
    // them or DoorPoint is missing, the view stays as it is.
    if (rig && camera && point) TurnToward(*rig, camera->transform().position(), point->transform().position(), kViewTurnSeconds);
    SetHighlight(true);
}

void CheckPassword::OnDisable() { SetHighlight(false); }

void CheckPassword::RestorePlayer() const {
    if (auto* controller = scene().FindObjectOfType<PlayerController>()) controller->ResetMovementAndRotationSpeeds();
}

void CheckPassword::PasswordCheck() {
    engine::Text* entry = PasswordText.Get();
    // An unset PasswordText is read as an empty entry. The match is exact, so letter case and
    // spaces count.
    correct = (entry ? entry->text() : std::string()) == Password;
    if (!correct) {
        if (engine::GameObject* message = Msg.Get()) message->SetActive(true);
        if (entry) entry->SetText("");
        LogStep(DesignEvents::kWrongPasswordEntered);
        // The panel stays open for another try; only the message is taken away later.
        Invoke("disableMsg", kMessageSeconds);
        return;
    }
    LogStep(DesignEvents::kCorrectPasswordEntered);
    if (engine::GameObject* machine = PassMachine.Get()) {
        const engine::GameObject* holder = machine->parent();
        // The sound needs the machine and its direct parent both switched on. A machine without a
        // parent passes, and objects further up are not looked at.
        if (machine->activeSelf() && (!holder || holder->activeSelf())) {
            if (auto* sound = machine->GetComponent<engine::AudioSource>()) {
                // The source is enabled before Play, so one kept switched off until now can sound.
                sound->SetEnabled(true);
                sound->Play();
            }
        }
    }
    if (engine::GameObject* mainDoor = scene().FindWithTag(kMainDoorTag)) {
        if (auto* swing = mainDoor->GetComponent<OpenDoor>()) swing->DoorTrigger();
    } else {
        // A missing door is only logged; the steps below still run, so the player is not left
        // stuck behind the panel.
        engine::Log::Warning(Describe() + ": no door tagged MainDoor to open");
    }
    if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) {
        if (auto* hints = hint->GetComponent<HintManager>()) hints->UpdateInstruction();
    }
    if (engine::GameObject* blocker = Blocker.Get()) blocker->SetActive(false);
    if (engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD)) {
        if (auto* hud = hudObject->GetComponent<HUD>()) hud->EnableJoyStick();
    }
    // Hiding the panel also ends the blinking, through OnDisable.
    gameObject()->SetActive(false);
    RestorePlayer();
}

// Closes the panel without a code: Blocker stays in place and the instruction does not advance.
void CheckPassword::Cancel() {
    if (engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT)) {
        const auto* hints = hint->GetComponent<HintManager>();
        const engine::GameObject* tutorial = hints ? hints->TutorialHint.Get() : nullptr;
        // While the tutorial hint shows, the request is ignored before anything is logged or
        // changed, so the panel stays open.
        if (tutorial && tutorial->activeSelf()) return;
    }
    LogStep(DesignEvents::kClosePasswordPanel);
    RestorePlayer();
    if (engine::GameObject* machine = PassMachine.Get()) {
        // Only this path switches the machine's collider back on; after a right code it is left as
        // it was.
        if (auto* collider = machine->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
    gameObject()->SetActive(false);
}

void CheckPassword::disableMsg() {
    if (engine::GameObject* message = Msg.Get()) message->SetActive(false);
}

}  // namespace game
