/*
 * Turns button presses into running and keeps the energy bar moving. A press and a release set the
 * camera animator, the sounds and the player's isSprint and movementSpeed as opposite pairs.
 * Separately, each physics step starts a delayed coroutine that reads isSprint to decide whether
 * the bar falls or rises, so the player object links the two paths. PlayerSprint is a third route
 * that changes only the speed and onSprint, and while onSprint is set no new energy steps begin.
 */
#include "game/player/Sprint.h"

#include "game/core/SoundManager.h"
#include "game/player/Controller3DExample.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void Sprint::Reflect(engine::TypeBuilder<Sprint>& type) {
    type.Field("waitTime", &Sprint::waitTime)
        .Field("runningSpeed", &Sprint::runningSpeed)
        .Field("walkingSpeed", &Sprint::walkingSpeed)
        .Field("onSprint", &Sprint::onSprint)
        .Field("controller", &Sprint::controller)
        .Field("eneryFiller", &Sprint::eneryFiller)
        .Field("soundObject", &Sprint::soundObject)
        .Field("cameraController", &Sprint::cameraController)
        .Field("isSprintTutorial", &Sprint::isSprintTutorial)
        .Method("onDown", &Sprint::onDown)
        .Method("onUp", &Sprint::onUp)
        .Method("PlayerSprint", &Sprint::PlayerSprint)
        .Method("DisableTutorial", &Sprint::DisableTutorial);
}

void Sprint::Awake() { soundObject = scene().FindObjectOfType<SoundManager>(); }

void Sprint::OnPointerDown(const engine::PointerEventData& event) {
    (void)event;
    onDown();
}

void Sprint::OnPointerUp(const engine::PointerEventData& event) {
    (void)event;
    onUp();
}

float Sprint::Energy() const {
    const engine::Image* bar = eneryFiller.Get();
    return bar ? bar->fillAmount() : 0.0f;
}

void Sprint::SetRunSound(bool on) {
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->SetEnabled(on);
}

void Sprint::onDown() {
    // Runs before the early returns, so even a tutorial press or one with an empty bar restores
    // normal time.
    engine().time().SetTimeScale(1.0f);
    if (isSprintTutorial) {
        // Hiding and showing the first child restarts its tutorial animation.
        if (engine::GameObject* tutorial = gameObject()->GetChild(0)) {
            tutorial->SetActive(false);
            tutorial->SetActive(true);
        }
        return;
    }
    if (Energy() <= 0.0f) return;
    if (engine::Animator* camera = cameraController.Get()) camera->SetBool("Sprint", true);
    if (SoundManager* sounds = soundObject.Get()) sounds->PlaySingle(sounds->RUNNING);
    SetRunSound(true);
    if (Controller3DExample* player = controller.Get()) {
        player->isSprint = true;
        // The button has its own speeds, 9 here and 3 in onUp; runningSpeed and walkingSpeed serve
        // PlayerSprint alone.
        player->movementSpeed = 9.0f;
    }
}

// Has no energy check, unlike onDown: the bar may have run out during the press, and the release
// must still undo it.
void Sprint::onUp() {
    if (isSprintTutorial) return;
    if (engine::Animator* camera = cameraController.Get()) camera->SetBool("Sprint", false);
    if (SoundManager* sounds = soundObject.Get()) sounds->StopSound(SoundManager::SoundEfect::RUNNING);
    SetRunSound(false);
    if (Controller3DExample* player = controller.Get()) {
        player->isSprint = false;
        player->movementSpeed = 3.0f;
    }
}

void Sprint::FixedUpdate() { StartCoroutine(EnergyStep()); }

engine::Task Sprint::EnergyStep() {
    if (onSprint) co_return;
    co_await engine::WaitSeconds(0.2f);
    // Fetched after the wait because either object may be gone by then.
    engine::Image* bar = eneryFiller.Get();
    Controller3DExample* player = controller.Get();
    if (!bar) co_return;
    const bool sprinting = player && player->isSprint;
    bar->SetFillAmount(bar->fillAmount() + (sprinting ? -0.007f : 0.005f));
    if (bar->fillAmount() == 0.0f && player) player->isSprint = false;
}

void Sprint::PlayerSprint() {
    Controller3DExample* player = controller.Get();
    if (!onSprint) {
        if (player) player->movementSpeed = runningSpeed;
        onSprint = true;
        // Comes back here after waitTime and takes the other branch: with the defaults, speed 10
        // now and 3 after 5 seconds.
        Invoke("PlayerSprint", waitTime);
    } else {
        if (player) player->movementSpeed = walkingSpeed;
        onSprint = false;
    }
}

void Sprint::DisableTutorial() {}

}  // namespace game
