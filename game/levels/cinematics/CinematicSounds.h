#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Bound to an animation event: plays a cinematic's working sound.
class CinematicSounds final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CinematicSounds>& type);

    engine::Handle<engine::AudioSource> workingAudio;

    void WorkingSound();
};

}  // namespace game
