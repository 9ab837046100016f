/*
 * Tests building, writing, loading and decoding of audio clips, mostly on WAV files assembled byte
 * by byte in memory. The small Put helpers write fields, PutChunk wraps a body, and Riff joins
 * chunks into a file, so a test can damage one detail and keep the rest valid. OGG decoding relies
 * on a recorded fixture instead. Failures are compared by their error text.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::AudioClip;
using engine::AudioClipResult;
using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kDataDir = std::filesystem::path(HH_SOURCE_DIR) / "tests/engine/audio/data";

// WAV fields are little-endian, so the low byte goes first: 1000 is 0x03E8 and becomes E8 03.
void PutU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first, which together with PutU16 gives four bytes in little-endian order.
void PutU32(Bytes& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// The id has to have four characters, which is why "fmt " carries a trailing space.
void PutChunk(Bytes& out, const char* id, const Bytes& body) {
    out.insert(out.end(), id, id + 4);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte is not part of the declared size: a 3-byte body is stored as 4 bytes, yet its
    // size field says 3.
    if (body.size() % 2 != 0) out.push_back(0);
}

// The defaults describe valid 16-bit mono PCM, so FmtBody({}) gives a good header and a test names
// just the fields it changes.
struct WavHeader {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
};

Bytes FmtBody(const WavHeader& h) {
    Bytes fmt;
    // Bytes per sample frame: 2 channels of 16 bits make 4.
    const auto blockAlign = static_cast<std::uint16_t>(h.channels * h.bits / 8);
    PutU16(fmt, h.tag);
    PutU16(fmt, h.channels);
    PutU32(fmt, h.rate);
    PutU32(fmt, h.rate * blockAlign);
    PutU16(fmt, blockAlign);
    PutU16(fmt, h.bits);
    return fmt;
}

// A RIFF/WAVE file from its chunks, in order.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    // The chunks are joined first because the RIFF header needs their total size.
    Bytes body;
    for (const auto& [id, chunk] : chunks) PutChunk(body, id, chunk);
    Bytes out{'R', 'I', 'F', 'F'};
    // The size leaves out the first 8 bytes, the "RIFF" id and this field, but counts the 4 bytes
    // of "WAVE".
    PutU32(out, static_cast<std::uint32_t>(4 + body.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The process id keeps test processes that run at the same time from sharing a file.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hh_audio_" + std::to_string(::getpid()) + "_" + name);
}

TEST(AudioClip, WavRoundTripsThroughWriterAndLoader) {
    struct Case {
        int channels;
        int rate;
    };
    const Case cases[] = {{1, 8000}, {2, 44100}, {1, 48000}, {2, 11025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate) + " Hz");
        std::vector<std::int16_t> samples;
        // A tenth of a second, rounded down: 11025 Hz gives 1102 frames, so the length is compared
        // with frames / rate and not with 0.1.
        const int frames = c.rate / 10;
        for (int i = 0; i < frames * c.channels; ++i) {
            // A repeatable spread over the whole 16-bit range: the remainder lies in 0 to 65535,
            // and i = 1 gives 7919 - 32768 = -24849.
            samples.push_back(static_cast<std::int16_t>((i * 7919) % 65536 - 32768));
        }
        // Both ends of the range are set explicitly, so clipping or rescaling on the way would
        // show.
        samples[0] = -32768;
        samples[1] = 32767;
        AudioClipResult made = AudioClip::FromSamples("beep", c.channels, c.rate, samples);
        ASSERT_TRUE(made) << made.error;

        const std::filesystem::path path = TempPath("round_trip.wav");
        std::string error;
        ASSERT_TRUE(engine::WriteWav(*made.clip, path.string(), &error)) << error;
        AudioClipResult loaded = AudioClip::Load(path.string());
        // Removed before the assertion, so a failed load does not leave the file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded) << loaded.error;

        // The name comes from the file's stem; "beep" is not carried through the file.
        EXPECT_EQ(loaded.clip->Name(), "hh_audio_" + std::to_string(::getpid()) + "_round_trip");
        EXPECT_EQ(loaded.clip->Channels(), c.channels);
        EXPECT_EQ(loaded.clip->SampleRate(), c.rate);
        EXPECT_EQ(loaded.clip->FrameCount(), static_cast<std::size_t>(frames));
        EXPECT_DOUBLE_EQ(loaded.clip->LengthSeconds(), static_cast<double>(frames) / c.rate);
        EXPECT_EQ(loaded.clip->Samples(), samples);
    }
}

TEST(AudioClip, ReadsEightBitExtensibleAndPaddedChunks) {
    // 8-bit samples are unsigned around 128.
    AudioClipResult eight = AudioClip::Decode(
        "eight", Riff({{"fmt ", FmtBody({1, 1, 11025, 8})}, {"data", Bytes{0, 128, 255}}}));
    ASSERT_TRUE(eight) << eight.error;
    // Each byte becomes (v - 128) * 256, so 255 gives 127 * 256 = 32512 and not 32767.
    EXPECT_EQ(eight.clip->Samples(), (std::vector<std::int16_t>{-32768, 0, 32512}));
    EXPECT_EQ(eight.clip->SampleRate(), 11025);

    // An odd-sized unknown chunk is padded to an even length before the next one.
    Bytes data;
    // These four bytes are used twice: as one stereo frame in the padded file and as two mono
    // frames in the extensible one.
    PutU16(data, 1000);
    PutU16(data, static_cast<std::uint16_t>(-1000));
    AudioClipResult padded = AudioClip::Decode(
        "padded", Riff({{"fmt ", FmtBody({1, 2, 8000, 16})}, {"LIST", Bytes{1, 2, 3}}, {"data", data}}));
    ASSERT_TRUE(padded) << padded.error;
    EXPECT_EQ(padded.clip->Samples(), (std::vector<std::int16_t>{1000, -1000}));

    // The extensible header names PCM in its sub-format.
    Bytes ext = FmtBody({0xFFFE, 1, 8000, 16});
    // The extension is 22 bytes long: 2 for the valid bits, 4 for the channel mask and 16 for the
    // sub-format, whose first two bytes hold the PCM tag 1.
    PutU16(ext, 22);
    PutU16(ext, 16);
    PutU32(ext, 4);
    PutU16(ext, 1);
    ext.insert(ext.end(), 14, 0);
    AudioClipResult extensible = AudioClip::Decode("ext", Riff({{"fmt ", ext}, {"data", data}}));
    ASSERT_TRUE(extensible) << extensible.error;
    EXPECT_EQ(extensible.clip->FrameCount(), 2u);
}

TEST(AudioClip, RefusesUnsupportedOrDamagedFilesWithClearError) {
    Bytes sound;
    for (int i = 0; i < 100; ++i) sound.push_back(static_cast<std::uint8_t>(i));
    const Bytes good = Riff({{"fmt ", FmtBody({})}, {"data", sound}});
    // The good file has 144 bytes: 12 of RIFF header, 8 + 16 for the fmt chunk, then the data
    // header at byte 36 and 100 data bytes from byte 44. Dropping 10 leaves 90.
    const Bytes cutInData(good.begin(), good.end() - 10);
    // Byte 40 lies inside the 8-byte data header that starts at 36.
    const Bytes cutInHeader(good.begin(), good.begin() + 40);
    // The fmt body starts at byte 20, so 10 of its 16 bytes are left.
    const Bytes cutInFmt(good.begin(), good.begin() + 30);
    const std::string garbageText = "this is not a sound file at all";
    const Bytes garbage(garbageText.begin(), garbageText.end());

    struct Case {
        const char* what;
        Bytes bytes;
        const char* expected;
    };
    // Each row expects a distinctive part of the message, so a file refused for the wrong reason
    // fails the test.
    const Case cases[] = {
        {"empty", {}, "file is empty"},
        {"garbage", garbage, "not a WAV or OGG Vorbis file"},
        {"cut in the data", cutInData, "truncated WAV file: chunk 'data' declares 100 bytes but only 90 remain"},
        {"cut in the data header", cutInHeader, "truncated WAV file: chunk header cut off at byte 36"},
        {"cut in the fmt chunk", cutInFmt, "truncated WAV file: chunk 'fmt ' declares 16 bytes but only 10 remain"},
        {"float samples", Riff({{"fmt ", FmtBody({3, 1, 8000, 32})}, {"data", sound}}), "only PCM"},
        {"24-bit samples", Riff({{"fmt ", FmtBody({1, 1, 8000, 24})}, {"data", sound}}), "24 bits"},
        {"six channels", Riff({{"fmt ", FmtBody({1, 6, 8000, 16})}, {"data", sound}}), "channel count 6"},
        {"no data chunk", Riff({{"fmt ", FmtBody({})}}), "no data chunk"},
        {"data before fmt", Riff({{"data", sound}, {"fmt ", FmtBody({})}}), "before any fmt chunk"},
        {"empty data", Riff({{"fmt ", FmtBody({})}, {"data", {}}}), "no complete sample frame"},
        {"OGG page header only", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0}, "OGG Vorbis stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is only a label for the message. The OGG row is reported as OGG in spite of the
        // .wav ending, so the format is told from the bytes.
        AudioClipResult result = AudioClip::Decode("sounds/step.wav", c.bytes);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("audio clip 'sounds/step.wav': "), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

TEST(AudioClip, LoadNamesAMissingFile) {
    AudioClipResult result = AudioClip::Load("/nonexistent/folder/door.ogg");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "audio clip '/nonexistent/folder/door.ogg': cannot open the file");
}

// Samples are interleaved, so starting at the channel's index and stepping by the channel count
// picks one channel: 0, 2, 4 for the left of a stereo clip. The sum is a double because the
// squares would soon overflow an int.
double Rms(const AudioClip& clip, int channel) {
    double sum = 0.0;
    for (std::size_t i = channel; i < clip.Samples().size(); i += clip.Channels()) {
        sum += static_cast<double>(clip.Samples()[i]) * clip.Samples()[i];
    }
    // One channel has as many samples as the clip has frames, so this divides by the frame count.
    return std::sqrt(sum / static_cast<double>(clip.FrameCount()));
}

// The fixture is 5000 stereo frames at 22050 Hz: a 440 Hz tone on the left, silence on the right.
TEST(AudioClip, DecodesOggVorbis) {
    AudioClipResult result = AudioClip::Load((kDataDir / "tone_stereo_22050.ogg").string());
    ASSERT_TRUE(result) << result.error;
    const AudioClip& clip = *result.clip;
    EXPECT_EQ(clip.Name(), "tone_stereo_22050");
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_EQ(clip.FrameCount(), 5000u);
    EXPECT_NEAR(clip.LengthSeconds(), 5000.0 / 22050.0, 1e-9);
    // The tone's RMS is 12000 / sqrt(2), about 8485; lossy coding keeps it close.
    EXPECT_NEAR(Rms(clip, 0), 8485.0, 800.0);
    // Not exactly zero, because lossy coding may leave a little noise in the silent channel.
    EXPECT_LT(Rms(clip, 1), 300.0);
}

TEST(AudioClip, RefusesTruncatedOgg) {
    std::ifstream file(kDataDir / "tone_stereo_22050.ogg", std::ios::binary);
    // The extra parentheses keep the compiler from reading this as a function declaration.
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that failed to open gives an empty vector; stopping here also keeps the 60-byte cut
    // within the data.
    ASSERT_GT(bytes.size(), 200u);
    struct Case {
        std::size_t keep;
        const char* expected;
    };
    // The earlier the cut, the earlier the decoding step that complains: the end of the stream,
    // then the setup header, then a page.
    const Case cases[] = {
        {bytes.size() - 1, "audio clip 'tone': OGG Vorbis stream is truncated"},
        {bytes.size() / 2, "audio clip 'tone': OGG Vorbis stream has an invalid setup header"},
        {60, "audio clip 'tone': OGG Vorbis stream has a damaged page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        AudioClipResult result = AudioClip::Decode("tone", Bytes(bytes.begin(), bytes.begin() + c.keep));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

TEST(AudioClip, FromSamplesRefusesImpossibleClips) {
    struct Case {
        int channels;
        int rate;
        std::size_t samples;
        const char* expected;
    };
    // Each row breaks one rule. Six samples would fill two frames of 3 channels, so just the
    // channel count is wrong there, while 3 samples on 2 channels make one and a half frames.
    const Case cases[] = {
        {0, 8000, 4, "0 channels"},
        {3, 8000, 6, "3 channels"},
        {1, 0, 4, "sample rate 0"},
        {1, 8000, 0, "no samples"},
        {2, 8000, 3, "3 samples do not make whole frames of 2 channels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        AudioClipResult result = AudioClip::FromSamples("synth", c.channels, c.rate, std::vector<std::int16_t>(c.samples));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

}  // namespace
