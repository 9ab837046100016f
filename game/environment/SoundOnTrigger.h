#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Plays welldoneSound 0.5 s after a collider tagged "Enemy" enters ("PlaySound", also an
// animation event).
class SoundOnTrigger final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SoundOnTrigger>& type);

    engine::Handle<engine::AudioSource> welldoneSound;

    void OnTriggerEnter(engine::Collider& other) override;
    void PlaySound();
};

}  // namespace game
