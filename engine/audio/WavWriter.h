#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The clip as a 16-bit PCM WAV file (RIFF header, fmt and data chunks), ready to write out.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

// Writes the clip as a 16-bit PCM WAV file. On failure returns false and, when `error` is given,
// sets it to a line naming the file and the problem.
[[nodiscard]] bool WriteWav(const AudioClip& clip, const std::string& path, std::string* error = nullptr);

}  // namespace engine
