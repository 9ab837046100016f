/*
 * Enrols a listener component with the AudioSystem while it is enabled and withdraws it on
 * disable. The system then pulls the pose from whichever listener it picks.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

void AudioListener::OnEnable() {
    if (AudioSystem* system = System()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = System()) system->RemoveListener(*this);
}

ListenerPose AudioListener::Pose() const {
    const Transform& t = transform();
    return ListenerPose{t.position(), t.forward(), t.up()};
}

AudioSystem* AudioListener::System() {
    AudioSystem* system = engine().GetModule<AudioSystem>();
    // Enable and disable both pass through here, so the flag limits repeated toggling to one
    // warning.
    if (!system && !warnedNoSystem_) {
        warnedNoSystem_ = true;
        Log::Warning(Describe() + ": the engine has no AudioSystem, so nothing is heard from here");
    }
    return system;
}

}  // namespace engine
