/*
 * Turns WAV or OGG Vorbis bytes into immutable clips of interleaved 16-bit samples. Load and
 * Decode both pass through DecodeBytes, which picks a decoder by the leading tags; each decoder
 * gathers samples and hands them to FromSamples, the one place where a clip is built. Problems
 * travel back as an AudioClipResult with a null clip and an error line, so no step logs anything
 * itself.
 */
#include "engine/audio/AudioClip.h"

// libstb already holds the decoder's implementation; including it here too would define every
// symbol twice.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {
namespace {

constexpr std::uint16_t kWavFormatPcm = 1;
constexpr std::uint16_t kWavFormatExtensible = 0xFFFE;

// Little-endian whatever the host's byte order: bytes 0x10 0x27 give 0x2710, which is 10000.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift, because a plain uint8_t becomes a signed int and a high
// byte shifted by 24 could reach its sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The size is tested first, so input too short for the tag gives false instead of a read past the
// end.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t offset, const char* tag) {
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

AudioClipResult Fail(const std::string& source, const std::string& problem) {
    return AudioClipResult{nullptr, "audio clip '" + source + "': " + problem};
}

// Filled by ReadWavFormat, and to be used only after that returned an empty string.
struct WavFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// Checks the fmt chunk body; returns an empty string when it describes 8- or 16-bit PCM.
std::string ReadWavFormat(const std::uint8_t* body, std::uint32_t size, WavFormat& format) {
    // The fields read below end at byte 16. DecodeWav has already made sure that `size` bytes are
    // really there.
    if (size < 16) {
        return "WAV fmt chunk is " + std::to_string(size) + " bytes, at least 16 expected";
    }
    std::uint16_t tag = ReadU16(body);
    format.channels = ReadU16(body + 2);
    format.sampleRate = ReadU32(body + 4);
    // Bytes 8 to 11 hold the average byte rate, which is not needed here.
    format.blockAlign = ReadU16(body + 12);
    format.bitsPerSample = ReadU16(body + 14);
    // The extensible header carries the real encoding in the first two bytes of its sub-format.
    if (tag == kWavFormatExtensible && size >= 40) {
        tag = ReadU16(body + 24);
    }
    // An extensible header shorter than 40 bytes still has its outer tag at this point and is
    // refused as well.
    if (tag != kWavFormatPcm) {
        return "unsupported WAV encoding (format tag " + std::to_string(tag) + "), only PCM is supported";
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        return "unsupported WAV sample size of " + std::to_string(format.bitsPerSample) +
               " bits, only 8- and 16-bit PCM are supported";
    }
    if (format.channels < 1 || format.channels > AudioClip::kMaxChannels) {
        return "unsupported WAV channel count " + std::to_string(format.channels) + ", only mono and stereo are supported";
    }
    if (format.sampleRate == 0) {
        return "WAV sample rate is 0";
    }
    // 16-bit stereo needs 2 * 16 / 8 = 4. As channels and bits were checked above, a passing value
    // is at least 1, and DecodeWav relies on that when it divides by it.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
        return "WAV block align " + std::to_string(format.blockAlign) + " does not match " +
               std::to_string(format.channels) + " channels of " + std::to_string(format.bitsPerSample) + " bits";
    }
    return {};
}

AudioClipResult DecodeWav(const std::string& source, std::string name, std::span<const std::uint8_t> bytes) {
    WavFormat format;
    bool haveFormat = false;
    // Skips "RIFF", the size field and "WAVE"; DecodeBytes has matched both tags, so these 12
    // bytes exist.
    std::size_t offset = 12;
    // RIFF chunks: 4-byte id, 4-byte size, body padded to an even length. The RIFF size field is
    // often wrong in files from real tools, so the actual byte count rules.
    while (offset + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + offset;
        const std::uint32_t size = ReadU32(header + 4);
        const std::size_t body = offset + 8;
        // Cannot wrap below zero, because the loop condition keeps `body` within the buffer.
        const std::size_t available = bytes.size() - body;
        if (size > available) {
            return Fail(source, "truncated WAV file: chunk '" + std::string(reinterpret_cast<const char*>(header), 4) +
                                    "' declares " + std::to_string(size) + " bytes but only " +
                                    std::to_string(available) + " remain");
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            const std::string problem = ReadWavFormat(bytes.data() + body, size, format);
            if (!problem.empty()) {
                return Fail(source, problem);
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // Without a fmt chunk the block align would still be 0 and the division below would
            // fail.
            if (!haveFormat) {
                return Fail(source, "WAV data chunk comes before any fmt chunk");
            }
            // Rounds down, dropping a partial frame at the end: 10 bytes at block align 4 give 2
            // frames.
            const std::size_t frames = size / format.blockAlign;
            std::vector<std::int16_t> samples(frames * format.channels);
            const std::uint8_t* data = bytes.data() + body;
            if (format.bitsPerSample == 16) {
                for (std::size_t i = 0; i < samples.size(); ++i) {
                    // The cast brings back the sign: 0xFFFF becomes -1.
                    samples[i] = static_cast<std::int16_t>(ReadU16(data + 2 * i));
                }
            } else {
                // 8-bit WAV samples are unsigned around 128.
                for (std::size_t i = 0; i < samples.size(); ++i) {
                    // Maps 0 to -32768, 128 to 0 and 255 to 32512.
                    samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
                }
            }
            // The first data chunk ends the walk; chunks after it are not looked at.
            AudioClipResult result = AudioClip::FromSamples(std::move(name), format.channels,
                                                            static_cast<int>(format.sampleRate), std::move(samples));
            if (!result) {
                return Fail(source, "WAV data chunk holds no complete sample frame");
            }
            return result;
        }
        // Chunks with other ids are stepped over here. A 5-byte body advances by 6 for its pad
        // byte; if that byte is absent at the file's end, `offset` lands one past the end and the
        // test below does not take it for a cut header.
        offset = body + size + (size & 1u);
    }
    if (offset < bytes.size()) {
        return Fail(source, "truncated WAV file: chunk header cut off at byte " + std::to_string(offset));
    }
    return Fail(source, haveFormat ? "WAV file has no data chunk" : "WAV file has no fmt chunk");
}

// The texts are worded to follow "OGG Vorbis stream " in the error lines of DecodeOgg.
std::string VorbisErrorText(int code) {
    switch (code) {
        case VORBIS_outofmem: return "out of memory";
        case VORBIS_feature_not_supported: return "uses a feature the decoder does not support";
        case VORBIS_too_many_channels: return "has too many channels";
        case VORBIS_unexpected_eof: return "is truncated";
        case VORBIS_invalid_setup: return "has an invalid setup header";
        case VORBIS_invalid_stream: return "is not a valid Vorbis stream";
        case VORBIS_missing_capture_pattern: return "has a damaged page (missing capture pattern)";
        case VORBIS_invalid_first_page: return "has an invalid first page";
        case VORBIS_bad_packet_type: return "has a bad packet type";
        case VORBIS_cant_find_last_page: return "is truncated (its last page is missing)";
        default: break;
    }
    return "could not be decoded (decoder error " + std::to_string(code) + ")";
}

AudioClipResult DecodeOgg(const std::string& source, std::string name, std::span<const std::uint8_t> bytes) {
    // The decoder takes the length as an int, so a larger size must be refused before the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Fail(source, "OGG file is too large");
    }
    int error = 0;
    // The decoder reads from `bytes` in place, so the buffer must outlive the handle. From here on
    // every return has to close it first.
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (vorbis == nullptr) {
        return Fail(source, "OGG Vorbis stream " + VorbisErrorText(error));
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels) {
        stb_vorbis_close(vorbis);
        return Fail(source, "unsupported OGG channel count " + std::to_string(info.channels) +
                                ", only mono and stereo are supported");
    }
    // Finding the length reads the stream's last page, which is what tells a truncated file.
    const unsigned int expectedFrames = stb_vorbis_stream_length_in_samples(vorbis);
    // Reading the error also clears it, so the value is kept, and the check after the loop sees
    // only errors from decoding.
    const int lengthError = stb_vorbis_get_error(vorbis);
    if (lengthError != VORBIS__no_error) {
        stb_vorbis_close(vorbis);
        return Fail(source, "OGG Vorbis stream " + VorbisErrorText(lengthError));
    }
    std::vector<std::int16_t> samples;
    // Only saves reallocations; the number of frames actually decoded sets the final size.
    samples.reserve(static_cast<std::size_t>(expectedFrames) * info.channels);
    std::array<short, 4096> buffer{};
    while (true) {
        // The last argument counts shorts, but the result counts frames per channel: 4096 shorts
        // hold up to 2048 stereo frames, hence the multiplication by the channel count when
        // appending.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, info.channels, buffer.data(),
                                                                    static_cast<int>(buffer.size()));
        // Zero can mean the end or a failure; the error read after the loop tells which.
        if (frames <= 0) {
            break;
        }
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + frames * info.channels);
    }
    // Must come before the close, which frees the handle.
    const int endError = stb_vorbis_get_error(vorbis);
    stb_vorbis_close(vorbis);
    if (endError != VORBIS__no_error) {
        return Fail(source, "OGG Vorbis stream " + VorbisErrorText(endError));
    }
    AudioClipResult result = AudioClip::FromSamples(std::move(name), info.channels,
                                                    static_cast<int>(info.sample_rate), std::move(samples));
    if (!result) {
        return Fail(source, "OGG Vorbis stream holds no samples");
    }
    return result;
}

AudioClipResult DecodeBytes(const std::string& source, std::string name, std::span<const std::uint8_t> bytes) {
    // "RIFF" alone is not enough, as other formats such as AVI use the same container.
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        return DecodeWav(source, std::move(name), bytes);
    }
    if (HasTag(bytes, 0, "OggS")) {
        return DecodeOgg(source, std::move(name), bytes);
    }
    if (bytes.empty()) {
        return Fail(source, "file is empty");
    }
    return Fail(source, "not a WAV or OGG Vorbis file");
}

}  // namespace

// Checks nothing itself. It is private so that clips come from FromSamples, whose checks keep the
// divisions by channels and sample rate valid.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

AudioClipResult AudioClip::Load(const std::string& path) {
    // Binary mode, since text mode would alter line-ending bytes on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Fail(path, "cannot open the file");
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return Fail(path, "cannot read the file");
    }
    // Errors show the whole path, the clip only the stem: "sounds/step.wav" is named "step".
    return DecodeBytes(path, std::filesystem::path(path).stem().string(), bytes);
}

AudioClipResult AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // Copied because `name` is moved away in the same call that needs it for error lines.
    const std::string source = name;
    return DecodeBytes(source, std::move(name), bytes);
}

AudioClipResult AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                       std::vector<std::int16_t> samples) {
    if (channels < 1 || channels > kMaxChannels) {
        return Fail(name, std::to_string(channels) + " channels given, only mono and stereo are supported");
    }
    if (sampleRate <= 0) {
        return Fail(name, "sample rate " + std::to_string(sampleRate) + " is not positive");
    }
    if (samples.empty()) {
        return Fail(name, "no samples given");
    }
    // Five samples in stereo would leave half a frame, which FrameCount would silently round away.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        return Fail(name, std::to_string(samples.size()) + " samples do not make whole frames of " +
                              std::to_string(channels) + " channels");
    }
    // Uses new because std::make_shared cannot reach the private constructor.
    std::shared_ptr<const AudioClip> clip(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
    return AudioClipResult{std::move(clip), {}};
}

// Counts frames, not samples: 88200 stereo samples at 44100 Hz are 44100 frames, so 1 second.
double AudioClip::LengthSeconds() const {
    return static_cast<double>(FrameCount()) / static_cast<double>(sampleRate_);
}

}  // namespace engine
