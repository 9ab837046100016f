/*
 * Plays a coffin-opening cut-in as a series of timed steps. OnToolPlaced applies the immediate
 * effects and schedules the steps by name, from RaiseBook to RestoreView. The HUD items are hidden
 * at once and the player's camera object with the book, and RestoreView brings both back, so a
 * step that hides something relies on that last one running.
 */
#include "game/interaction/OpenCoffin.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

namespace game {

namespace {

constexpr float kBookTime = 0.5f;
constexpr float kLidSoundTime = 4.0f;
constexpr float kLidTime = 5.0f;
constexpr float kSmokeTime = 5.5f;
constexpr float kEndTime = 8.5f;
constexpr float kRestoreTime = 8.8f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void OpenCoffin::Reflect(engine::TypeBuilder<OpenCoffin>& type) {
    type.Base<ToolPlacerAsDoor>()
        .Field("Cinematic", &OpenCoffin::Cinematic)
        .Field("bookObj", &OpenCoffin::bookObj)
        .Field("coffinParticleEffect", &OpenCoffin::coffinParticleEffect)
        .Field("magicSpell", &OpenCoffin::magicSpell)
        .Field("doorOpen", &OpenCoffin::doorOpen);
    // Invoke refers to these steps by string, so renaming one means changing it both here and in
    // OnToolPlaced.
    type.Method("RaiseBook", &OpenCoffin::RaiseBook)
        .Method("LidSound", &OpenCoffin::LidSound)
        .Method("OpenLid", &OpenCoffin::OpenLid)
        .Method("ShowSmoke", &OpenCoffin::ShowSmoke)
        .Method("EndCutIn", &OpenCoffin::EndCutIn)
        .Method("RestoreView", &OpenCoffin::RestoreView);
}

void OpenCoffin::ShowHudItems(bool shown) {
    HUD* hud = Hud();
    if (!hud) return;
    SetShown(hud->ShowObjectivebtn, shown);
    SetShown(hud->HUDITems, shown);
}

void OpenCoffin::ShowPlayerCamera(bool shown) {
    // Looked up on first need and then kept; with no controller or no camera link the call has no
    // effect.
    if (!playerController) playerController = scene().FindObjectOfType<PlayerController>();
    const PlayerController* controller = playerController.Get();
    const CameraFollowExample* look = controller ? controller->myCameraFollowExample.Get() : nullptr;
    if (look) look->gameObject()->SetActive(shown);
}

void OpenCoffin::OnToolPlaced() {
    Invoke("EnableMObject", mObjectTime);
    if (HintManager* hints = Hints()) hints->UpdateInstruction();
    ShowHudItems(false);
    SetShown(relatedParticle, false);
    if (targetParticle) Invoke("EnableTarget", targetEnableTime);
    SendLog();
    ApplyEncounterFlags();
    // None of the steps defined here switches the zone back on, so it stays off after the cut-in.
    if (engine::Collider* zone = objCol.Get()) zone->SetEnabled(false);
    if (engine::AudioSource* spell = magicSpell.Get()) spell->Play();
    Invoke("RaiseBook", kBookTime);
    Invoke("LidSound", kLidSoundTime);
    Invoke("OpenLid", kLidTime);
    Invoke("ShowSmoke", kSmokeTime);
    Invoke("EndCutIn", kEndTime);
    Invoke("RestoreView", kRestoreTime);
    // Listeners run as soon as the steps are scheduled, well before the lid moves at 5 s.
    onInteracted.Invoke();
}

void OpenCoffin::RaiseBook() {
    SetShown(bookObj, true);
    ShowPlayerCamera(false);
}

void OpenCoffin::LidSound() {
    if (engine::AudioSource* lid = doorOpen.Get()) lid->Play();
}

void OpenCoffin::OpenLid() { SwingDoors(); }

void OpenCoffin::ShowSmoke() { SetShown(coffinParticleEffect, true); }

void OpenCoffin::EndCutIn() {
    engine::GameObject* cutIn = Cinematic.Get();
    if (auto* animator = cutIn ? cutIn->GetComponent<engine::Animator>() : nullptr) animator->SetBool("End", true);
}

void OpenCoffin::RestoreView() {
    ShowHudItems(true);
    ShowPlayerCamera(true);
    engine::GameObject* cutIn = Cinematic.Get();
    // Hides the parent of Cinematic, so whatever else sits under that parent disappears with it.
    if (engine::GameObject* holder = cutIn ? cutIn->parent() : nullptr) holder->SetActive(false);
}

}  // namespace game
