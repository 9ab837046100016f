#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The thunderstorm outside. When it starts it hides the banner advert and schedules a burst
// 8-19 s later; each burst plays the thunder (when its source is enabled and the source's parent
// is active), flashes the lightning light 2, 4, 6 or 8 steps of 0-0.5 s (shown on even steps,
// hidden on odd ones, so it ends dark) and schedules the next burst 10-19 s after it ends. A
// "Player" collider in its trigger shows its first child (the outdoor ambience); leaving hides it.
class ExteriorEffect final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ExteriorEffect>& type);

    engine::Handle<engine::AudioSource> ThunderSound;
    engine::Handle<engine::GameObject> thunderLigt;
    engine::Handle<engine::AudioSource> stormSound;  // scene content: the looping rain
    bool showThunderEffect = false;  // a burst is due in the next frame
    float thunderIterations = 0.0f;  // flash steps of the current burst
    float thunderAmplitude = 0.0f;   // seconds of the current flash step

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Arms the burst for the next frame (invoked by name when a burst is due).
    void ShowThunder();

private:
    engine::Task ThunderBurst();
    void ScheduleBurst(int minSeconds, int maxSeconds);
    void SetFirstChildShown(bool shown);
};

}  // namespace game
