#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Outcome of making a clip: either a clip, or an error line naming the source and the problem.
struct AudioClipResult {
    std::shared_ptr<const AudioClip> clip;
    std::string error;

    [[nodiscard]] explicit operator bool() const { return clip != nullptr; }
};

// Decoded sound: interleaved signed 16-bit samples, mono or stereo, at any sample rate.
// Clips are immutable once made and shared by every voice that plays them.
class AudioClip {
public:
    static constexpr int kMaxChannels = 2;

    // Loads a WAV (PCM, 8 or 16 bits) or OGG Vorbis file; the format is told by the file's
    // content, not its extension. The clip's name is the file name without folder and extension.
    [[nodiscard]] static AudioClipResult Load(const std::string& path);
    // Decodes WAV or OGG Vorbis bytes; `name` names the clip and the source in error lines.
    [[nodiscard]] static AudioClipResult Decode(std::string name, std::span<const std::uint8_t> bytes);
    // Makes a clip from samples in memory (interleaved when stereo). Refuses 0 or more than two
    // channels, a rate of 0 or less, no samples, or a count that is not a whole number of frames.
    [[nodiscard]] static AudioClipResult FromSamples(std::string name, int channels, int sampleRate,
                                                     std::vector<std::int16_t> samples);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    // Frames = samples per channel.
    [[nodiscard]] std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    [[nodiscard]] double LengthSeconds() const;
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const { return samples_; }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
