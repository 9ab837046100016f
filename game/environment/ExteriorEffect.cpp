/*
 * Runs a repeating thunder burst and shows a child object while the player is inside a trigger.
 * The bursts form a cycle: ScheduleBurst invokes ShowThunder by name, which raises
 * showThunderEffect; Update lowers it and starts ThunderBurst, which schedules the next burst as
 * its last step. If that last step is not reached, the cycle stops.
 */
#include "game/environment/ExteriorEffect.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/settings/Comfort.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

#include <string>

namespace game {

void ExteriorEffect::Reflect(engine::TypeBuilder<ExteriorEffect>& type) {
    type.Field("ThunderSound", &ExteriorEffect::ThunderSound)
        .Field("thunderLigt", &ExteriorEffect::thunderLigt)
        .Field("stormSound", &ExteriorEffect::stormSound)
        .Field("showThunderEffect", &ExteriorEffect::showThunderEffect)
        .Field("thunderIterations", &ExteriorEffect::thunderIterations)
        .Field("thunderAmplitude", &ExteriorEffect::thunderAmplitude)
        .Method("ShowThunder", &ExteriorEffect::ShowThunder);
}

void ExteriorEffect::Start() {
    PublisherAds::HideBanner(engine());
    ScheduleBurst(8, 19);
}

void ExteriorEffect::ScheduleBurst(int minSeconds, int maxSeconds) {
    // The integer Range leaves out its upper bound, so the + 1 lets maxSeconds itself be drawn.
    Invoke("ShowThunder", static_cast<float>(engine::Random::Range(minSeconds, maxSeconds + 1)));
}

void ExteriorEffect::ShowThunder() { showThunderEffect = true; }

void ExteriorEffect::Update() {
    if (!showThunderEffect) return;
    // Lowered before the coroutine starts, so one request gives one burst and not a new one every
    // frame.
    showThunderEffect = false;
    StartCoroutine(ThunderBurst());
}

engine::Task ExteriorEffect::ThunderBurst() {
    if (engine::AudioSource* thunder = ThunderSound.Get()) {
        engine::GameObject* holder = thunder->gameObject();
        // A source without a parent is judged by its own object instead.
        engine::GameObject* parent = holder->parent() ? holder->parent() : holder;
        if (thunder->enabled() && parent->activeSelf()) thunder->Play();
    }
    int steps = engine::Random::Range(2, 8);
    // Range gives 2 to 7 and odd draws are rounded up, so 7 becomes 8. An even count makes the
    // last index odd, which is what leaves the light off at the end.
    if (steps % 2 == 1) ++steps;
    thunderIterations = static_cast<float>(steps);
    engine::Log::Info(Describe() + ": thunder, " + std::to_string(steps) + " flash steps");
    for (int i = 0; i < steps; ++i) {
        thunderAmplitude = engine::Random::Range(0.0f, 0.5f);
        // Flashes stay under three a second, however short the random steps come out.
        const bool on = i % 2 == 0 && Comfort::TryFlash(time().UnscaledNow());
        // TryFlash is asked on even steps only. A refused flash keeps the light off for that step,
        // but the step's wait still passes.
        if (engine::GameObject* light = thunderLigt.Get()) light->SetActive(on);
        co_await engine::WaitSeconds(thunderAmplitude);
    }
    ScheduleBurst(10, 19);
}

void ExteriorEffect::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) SetFirstChildShown(true);
}

void ExteriorEffect::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(Constant::TAG::PLAYER)) SetFirstChildShown(false);
}

void ExteriorEffect::SetFirstChildShown(bool shown) {
    // The child is chosen by index, so reordering the children in the scene changes what is shown.
    if (engine::GameObject* child = gameObject()->GetChild(0)) child->SetActive(shown);
}

}  // namespace game
