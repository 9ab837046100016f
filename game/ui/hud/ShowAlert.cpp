/*
 * Binds a blinking coroutine and the sound source to the component's enabled state, with blink_ as
 * the link between the two callbacks.
 */
#include "game/ui/hud/ShowAlert.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kBlinkSeconds = 0.3f;
}

void ShowAlert::Reflect(engine::TypeBuilder<ShowAlert>& type) { type.Field("Alert", &ShowAlert::Alert); }

void ShowAlert::OnEnable() {
    EnableSound(true);
    // Two blinks at once would both flip Alert, so an earlier one is stopped first.
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink());
}

void ShowAlert::OnDisable() {
    EnableSound(false);
    StopCoroutine(blink_);
    blink_ = {};
}

void ShowAlert::EnableSound(bool enabled) {
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->SetEnabled(enabled);
}

engine::Task ShowAlert::Blink() {
    while (enabled()) {
        // Flips from whatever state Alert is in: one already shown is hidden first.
        if (engine::GameObject* alert = Alert.Get()) alert->SetActive(!alert->activeSelf());
        co_await engine::WaitSeconds(kBlinkSeconds);
    }
}

}  // namespace game
