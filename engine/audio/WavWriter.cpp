/*
 * Lays a clip out in memory as a complete WAV file and writes it to disk in one go. The Put
 * helpers append to the byte vector, so the order of calls in EncodeWav is the file layout.
 */
#include "engine/audio/WavWriter.h"

#include "engine/audio/AudioClip.h"

#include <fstream>

namespace engine {
namespace {

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 becomes 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 44 header bytes - 8 = 36, plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second: mono at 22050 Hz gives 22050 x 1 x 2 = 44100.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const std::int16_t sample : clip.Samples()) {
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

bool WriteWav(const AudioClip& clip, const std::string& path, std::string* error) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (error != nullptr) *error = "WAV file '" + path + "': cannot open for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk shows up in the check below instead of
    // going unnoticed in the destructor.
    file.close();
    if (!file) {
        if (error != nullptr) *error = "WAV file '" + path + "': write failed";
        return false;
    }
    return true;
}

}  // namespace engine
