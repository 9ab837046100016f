/*
 * Tries to open OpenAL and falls back to the null backend, logging the outcome either way, so the
 * caller gets a backend it can use and never null.
 */
#include "engine/audio/openal/AudioBackendFactory.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/OpenALBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateAudioBackend(const std::string& deviceName) {
    std::string error;
    std::unique_ptr<OpenALBackend> device = OpenALBackend::Open(deviceName, &error);
    if (device == nullptr) {
        Log::Warning("audio: no audio device (" + error + "), sound is off");
        return std::make_unique<NullAudioBackend>();
    }
    Log::Info("audio: playing through '" + device->DeviceName() + "'");
    return device;
}

}  // namespace engine
