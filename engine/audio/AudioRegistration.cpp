/*
 * Makes the audio category enum, the source and the listener known to the type registry by text
 * name, registering the enum ahead of the components.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.AddEnum<AudioCategory>("AudioCategory", {{"Effects", 0}, {"Music", 1}, {"Voice", 2}, {"Ui", 3}});
    registry.Add<AudioSource>("AudioSource");
    registry.Add<AudioListener>("AudioListener");
}

}  // namespace engine
