/*
 * Presents the level's objective in a popup that types its text out while the player is stopped
 * and the level content is switched off. Start sets up that state and launches the typing
 * coroutine, which schedules DisableObjective when it finishes. ShowObjective is a toggle that
 * reopens the popup or closes it. Both ways of closing bring back the HUD, the level and the saved
 * player speeds, then start a short series of joystick flips. Speeds are saved on opening and
 * written back on closing, so the two must alternate.
 */
#include "game/ui/hud/ShowLevelObjective.h"

#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <cstddef>

namespace game {

namespace {

// These names are used both in Reflect and in the Invoke calls, so a delayed call always asks for
// a name that was registered.
constexpr const char* kTapAnywhereMethod = "EnableTapAnyWhereToPlay";
constexpr const char* kCloseMethod = "DisableObjective";
// An even number, so the flips by themselves leave the joystick in the active state it started
// with.
constexpr int kJoystickFlips = 4;

// Bytes of the UTF-8 sequence that starts with LEAD (1 for a stray continuation byte).
std::size_t CodePointLength(unsigned char lead) {
    // The tests run from the highest lead byte down, since a 4-byte lead also passes the lower
    // limits. For example, 0xC3 fails the first two and gives 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    // Steps from lead byte to lead byte, so "né", 3 bytes long, counts as 2. A sequence cut off at
    // the end still counts once and ends the loop.
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(static_cast<unsigned char>(text[at]))) ++count;
    return count;
}

// The level's timing (the enemy's first walk, the start cinematics) is set against how long the
// authored objective takes to type, so a longer translation is typed faster, in that same time.
float TypingStepSeconds(const std::string& authored, const std::string& shown) {
    const std::size_t authoredLength = CodePoints(authored);
    const std::size_t shownLength = CodePoints(shown);
    // An empty authored text would make the step 0, and TypeObjective divides by the step. A
    // translation of equal or shorter length keeps the normal pace.
    if (authoredLength == 0 || shownLength <= authoredLength) return ShowLevelObjective::kTypingStepSeconds;
    // With 40 authored and 60 shown code points the step shrinks to two thirds, so 60 steps take
    // as long as 40 normal ones.
    return ShowLevelObjective::kTypingStepSeconds * static_cast<float>(authoredLength) / static_cast<float>(shownLength);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ShowLevelObjective::Reflect(engine::TypeBuilder<ShowLevelObjective>& type) {
    type.Field("ObjText", &ShowLevelObjective::ObjText)
        .Field("ObjPopUp", &ShowLevelObjective::ObjPopUp)
        .Field("tapAnyWheretoPlayBtn", &ShowLevelObjective::tapAnyWheretoPlayBtn)
        .Field("mhud", &ShowLevelObjective::mhud)
        .Field("Instruction", &ShowLevelObjective::Instruction)
        .Field("level", &ShowLevelObjective::level)
        .Field("player", &ShowLevelObjective::player)
        .Field("p_Movement_Speed", &ShowLevelObjective::p_Movement_Speed)
        .Field("p_vertical_R_Speed", &ShowLevelObjective::p_vertical_R_Speed)
        .Field("p_horizontal_R_Speed", &ShowLevelObjective::p_horizontal_R_Speed)
        .Field("resetTries", &ShowLevelObjective::resetTries)
        .Method("ShowObjective", &ShowLevelObjective::ShowObjective)
        .Method(kCloseMethod, &ShowLevelObjective::DisableObjective)
        .Method(kTapAnywhereMethod, &ShowLevelObjective::EnableTapAnyWhereToPlay);
}

void ShowLevelObjective::OnEnable() { Invoke(kTapAnywhereMethod, kFirstTapAnywhereSeconds); }

void ShowLevelObjective::Start() {
    // The field is reflected and may arrive with another value; StartJoystickReset only acts when
    // it is 0.
    resetTries = 0;
    player = scene().FindObjectOfType<PlayerController>();
    SavePlayerSpeedsAndStop();
    SetShown(tapAnyWheretoPlayBtn, false);
    if (HUD* hud = Hud()) SetShown(hud->HUDITems, false);
    if (LevelData* data = scene().FindObjectOfType<LevelData>()) {
        // The handle is kept before the object is switched off, so LevelBackOn can reach it
        // without another search.
        level = data->gameObject();
        data->gameObject()->SetActive(false);
    }
    if (HUD* hud = Hud()) SetShown(hud->joyStick, false);
    typing_ = StartCoroutine(TypeObjective());
    if (engine::GameObject* popup = ObjPopUp.Get()) {
        if (auto* sound = popup->GetComponent<engine::AudioSource>()) sound->Play();
    }
}

std::string ShowLevelObjective::ShownObjective() const {
    // Typed character by character, so it is typed in the player's language from the start.
    const std::string& source = AssistantText::Objective(LevelSpawner::currentLevel);
    // Without a localization module the authored text is shown as it is.
    const auto* localization = engine().GetModule<engine::Localization>();
    return localization ? localization->Display(source) : source;
}

engine::Task ShowLevelObjective::TypeObjective() {
    co_await engine::WaitSeconds(kTypingStepSeconds);
    Instruction = ShownObjective();
    const float step = TypingStepSeconds(AssistantText::Objective(LevelSpawner::currentLevel), Instruction);
    // One code point per step, so multi-byte characters never show half-written. A step shorter
    // than a frame shows as many code points as the time since the first one calls for.
    const double startedAt = time().Now();
    std::size_t at = 0;
    std::size_t typed = 0;
    while (at < Instruction.size()) {
        // Number of code points that should be visible by now. The first pass gives 1; with a step
        // of 0.01 s and a pass 0.033 s after the start it is 4, so three more are added at once.
        // The 1e-4 keeps a rounding error just under a whole step from losing a character.
        const auto due = static_cast<std::size_t>((time().Now() - startedAt) / step + 1e-4) + 1;
        const std::size_t from = at;
        for (; at < Instruction.size() && typed < due; ++typed)
            at += CodePointLength(static_cast<unsigned char>(Instruction[at]));
        // Text is appended to what ObjText already holds, so nothing else should write to it while
        // typing runs.
        if (engine::Text* text = ObjText.Get()) text->SetText(text->text() + Instruction.substr(from, at - from));
        co_await engine::WaitSeconds(step);
    }
    // The coroutine is about to end, so its handle is dropped before the automatic close is
    // scheduled.
    typing_ = {};
    Invoke(kCloseMethod, kCloseAfterTypingSeconds);
}

void ShowLevelObjective::DisableObjective() {
    LevelBackOn();
    if (HUD* hud = Hud()) {
        SetShown(hud->ShowObjectivebtn, true);
        SetShown(hud->HUDITems, true);
        SetShown(hud->joyStick, true);
    }
    RestorePlayerSpeeds();
    // When the popup is closed early, this keeps the coroutine from typing on and from scheduling
    // another close at its end.
    StopTyping();
    SetShown(ObjPopUp, false);
    SetEnemyEncounterTime();
    StartJoystickReset();
    engine::Log::Info(Describe() + ": objective closed");
}

void ShowLevelObjective::ShowObjective() {
    engine::GameObject* popup = ObjPopUp.Get();
    // A missing popup counts as closed, so the call then takes the opening branch.
    const bool open = popup && popup->activeSelf();
    if (!open) {
        Invoke(kTapAnywhereMethod, kReopenTapAnywhereSeconds);
        if (HUD* hud = Hud()) {
            SetShown(hud->HUDITems, false);
            SetShown(hud->joyStick, false);
        }
        SavePlayerSpeedsAndStop();
        SetShown(ObjPopUp, true);
        return;
    }
    // Drops the pending automatic close and tap button, which would otherwise still fire after
    // this close.
    CancelInvoke();
    // Typing must stop before the full text is set below, or the coroutine would append the rest
    // of the objective to it.
    StopTyping();
    if (engine::Text* text = ObjText.Get()) {
        // Typing may not have reached the first character yet.
        if (Instruction.empty()) Instruction = ShownObjective();
        text->SetText(Instruction);
    }
    RestorePlayerSpeeds();
    SetShown(ObjPopUp, false);
    if (HUD* hud = Hud()) {
        SetShown(hud->ShowObjectivebtn, true);
        SetShown(hud->HUDITems, true);
        SetShown(hud->joyStick, true);
    }
    SetEnemyEncounterTime();
    LevelBackOn();
    StartJoystickReset();
    engine::Log::Info(Describe() + ": objective closed");
}

void ShowLevelObjective::StartJoystickReset() {
    // resetTries counts flips made at frame ends; the flag also covers two closes in one frame.
    if (resetTries != 0 || joystickResetStarted_) return;
    // Set at once, because resetTries stays 0 until the first frame end. No code here clears the
    // flag, so the flips run for one close only.
    joystickResetStarted_ = true;
    StartCoroutine(ResetJoystick());
}

void ShowLevelObjective::EnableTapAnyWhereToPlay() { SetShown(tapAnyWheretoPlayBtn, true); }

engine::Task ShowLevelObjective::ResetJoystick() {
    while (resetTries < kJoystickFlips) {
        // One flip per frame end, so each state lasts until the next frame. The count rises even
        // without a HUD or stick, which guarantees that the loop ends.
        co_await engine::WaitEndOfFrame();
        if (HUD* hud = Hud()) {
            if (engine::GameObject* stick = hud->joyStick.Get()) stick->SetActive(!stick->activeSelf());
        }
        ++resetTries;
    }
}

HUD* ShowLevelObjective::Hud() {
    // The HUD is searched by tag only while the handle is empty. The result can still be null, so
    // callers check it.
    if (!mhud.Get()) {
        if (engine::GameObject* holder = scene().FindWithTag(Constant::TAG::HUD)) mhud = holder->GetComponent<HUD>();
    }
    return mhud.Get();
}

void ShowLevelObjective::SavePlayerSpeedsAndStop() {
    PlayerController* controller = player.Get();
    if (!controller) return;
    // The speeds are read before StopMovementAndRotation, so RestorePlayerSpeeds has the earlier
    // values whatever that call changes. A second save without a restore between would record the
    // stopped player's values instead.
    if (Controller3DExample* movement = controller->myController3D.Get()) p_Movement_Speed = movement->movementSpeed;
    if (CameraFollowExample* look = controller->myCameraFollowExample.Get()) {
        p_vertical_R_Speed = look->verticalRotationSpeed;
        p_horizontal_R_Speed = look->horizontalRotationSpeed;
    }
    controller->StopMovementAndRotation();
}

void ShowLevelObjective::RestorePlayerSpeeds() {
    PlayerController* controller = player.Get();
    if (!controller) return;
    if (Controller3DExample* movement = controller->myController3D.Get()) movement->movementSpeed = p_Movement_Speed;
    if (CameraFollowExample* look = controller->myCameraFollowExample.Get()) {
        look->verticalRotationSpeed = p_vertical_R_Speed;
        look->horizontalRotationSpeed = p_horizontal_R_Speed;
    }
}

void ShowLevelObjective::SetEnemyEncounterTime() {
    // FindWithTag yields one object, so a single enemy gets the encounter time, and only if it has
    // a WayPointMovement.
    engine::GameObject* enemy = scene().FindWithTag(Constant::TAG::ENEMY);
    if (!enemy) return;
    if (auto* patrol = enemy->GetComponent<WayPointMovement>()) patrol->SetEnemyEncounterTime(Constant::EncounterTime);
}

void ShowLevelObjective::StopTyping() {
    StopCoroutine(typing_);
    typing_ = {};
}

void ShowLevelObjective::LevelBackOn() {
    if (engine::GameObject* content = level.Get()) content->SetActive(true);
}

}  // namespace game
