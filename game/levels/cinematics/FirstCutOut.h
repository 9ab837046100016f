#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// An arrival cut-out driven by its animation's events: DisableAllUI hides the player's joystick
// and the HUD's objective button, item bar and instruction bar, and plays truckSound (if set) 1 s
// later; EnableAllUI shows them again and switches the object off.
class FirstCutOut final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FirstCutOut>& type);

    static constexpr float kTruckSoundSeconds = 1.0f;

    engine::Handle<engine::AudioSource> truckSound;  // optional

    void DisableAllUI();
    void EnableAllUI();
    void PlayTruckSound();

private:
    void SetUiShown(bool shown);
};

}  // namespace game
