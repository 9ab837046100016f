#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// The OpenAL backend on the named device (empty = the system default) when one opens; else the
// null backend, so the game runs on silently, and one warning line says that sound is off.
[[nodiscard]] std::unique_ptr<AudioBackend> CreateAudioBackend(const std::string& deviceName = {});

}  // namespace engine
