/*
 * Runs the OpenAL backend against a real-time mixer and checks that voices report the right state
 * while device sources and buffers are shared and released. One test instead asks the factory for
 * a device that can't be opened and expects the silent backend in its place. The fixtures choose
 * the driver first and then open the backend, and skip the test if that fails. Since the device
 * keeps its own time, state tests use long clips and the end-of-clip test polls with a deadline.
 */
#include "engine/audio/openal/OpenALBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/AudioBackendFactory.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using engine::OpenALBackend;
using engine::VoiceId;

// Callers pass 30 s where a clip must not run out during the checks, and 0.01 s, which is 441
// samples, where it should end quickly.
std::shared_ptr<const engine::AudioClip> MakeClip(double seconds) {
    engine::AudioClipResult result = engine::AudioClip::FromSamples(
        "hum", 1, 44100, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100), 1000));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

// OpenAL Soft's "null" driver mixes in real time without any sound hardware, so the device
// backend can be exercised on a build machine. It must be chosen before the library first
// opens a device, hence every test in this file derives from this fixture.
class AudioBackendFactory : public ::testing::Test {
protected:
    // The final 0 means don't overwrite, so a driver already set in the environment wins. gtest
    // runs this once per suite before its first test, and the derived fixture inherits it.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }
};

class OpenALBackendTest : public AudioBackendFactory {
protected:
    void SetUp() override {
        std::string error;
        backend = OpenALBackend::Open("", &error);
        if (backend == nullptr) {
            // A skip in SetUp also keeps the test body from running, so the tests can use backend
            // without a null check.
            GTEST_SKIP() << "OpenAL null driver unavailable: " << error;
        }
    }

    std::unique_ptr<OpenALBackend> backend;
};

TEST_F(AudioBackendFactory, FallsBackToTheNullBackendWithOneLine) {
    // Must exist before the factory call so that the warning is captured.
    engine::LogCapture log;
    std::unique_ptr<engine::AudioBackend> fallback = engine::CreateAudioBackend("hush house: no such device");
    ASSERT_NE(dynamic_cast<engine::NullAudioBackend*>(fallback.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "audio: no audio device (OpenAL device 'hush house: no such device' could not be opened), sound is off");

    // The fallback has to be a working backend: game code can create and play voices on it and
    // still read sensible state.
    const VoiceId voice = fallback->CreateVoice();
    fallback->SetClip(voice, MakeClip(1.0));
    fallback->Play(voice);
    EXPECT_TRUE(fallback->IsPlaying(voice));
}

TEST_F(OpenALBackendTest, PlayPauseStopFollowTheVoiceState) {
    const VoiceId voice = backend->CreateVoice();
    backend->SetClip(voice, MakeClip(30.0));
    backend->Play(voice);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_TRUE(backend->IsAudible(voice));

    backend->Pause(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_TRUE(backend->IsPaused(voice));
    backend->Unpause(voice);
    EXPECT_TRUE(backend->IsPlaying(voice));

    // Mute affects only what is heard; the voice goes on playing.
    backend->SetMute(voice, true);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_FALSE(backend->IsAudible(voice));
    backend->SetMute(voice, false);

    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_EQ(backend->PlaybackSeconds(voice), 0.0);

    // The voice must be playing again here, or the check after SetClip would pass without proving
    // anything.
    backend->Play(voice);
    backend->SetClip(voice, MakeClip(30.0));
    EXPECT_FALSE(backend->IsPlaying(voice)) << "a new clip stops the old one";
}

TEST_F(OpenALBackendTest, PauseAllHoldsVoicesThatStillReadAsPlaying) {
    const VoiceId first = backend->CreateVoice();
    const VoiceId second = backend->CreateVoice();
    backend->SetClip(first, MakeClip(30.0));
    backend->SetClip(second, MakeClip(30.0));
    backend->Play(first);
    backend->PauseAll();
    // Started after PauseAll, so both orders are covered: a voice caught by the global pause and
    // one played during it.
    backend->Play(second);
    for (VoiceId voice : {first, second}) {
        EXPECT_TRUE(backend->IsPlaying(voice));
        EXPECT_FALSE(backend->IsAudible(voice));
    }
    backend->ResumeAll();
    for (VoiceId voice : {first, second}) {
        EXPECT_TRUE(backend->IsAudible(voice));
    }
}

TEST_F(OpenALBackendTest, SourcesAreReusedAndBuffersSharedThenDropped) {
    auto clip = MakeClip(30.0);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 3; ++i) {
        voices.push_back(backend->CreateVoice());
        backend->SetClip(voices.back(), clip);
    }
    // Creating a voice and giving it a clip takes no source; one is taken on Play.
    EXPECT_EQ(backend->SourceCount(), 0) << "silent voices hold no device source";
    for (VoiceId voice : voices) {
        backend->Play(voice);
        // Stopping before the next voice plays is what lets one source serve all three. The three
        // voices also share one clip object, hence the single buffer.
        backend->Stop(voice);
    }
    EXPECT_EQ(backend->SourceCount(), 1) << "a stopped voice's source serves the next one";
    EXPECT_EQ(backend->BufferCount(), 1);

    for (VoiceId voice : voices) backend->DestroyVoice(voice);
    // The test's own reference has to go as well as the voices, so that nothing here keeps the
    // clip alive when Update runs and the buffer count is checked.
    clip.reset();
    backend->Update(0.0f);
    EXPECT_EQ(backend->BufferCount(), 0);
}

TEST_F(OpenALBackendTest, VoiceEndsWhenTheDeviceReachesTheClipEnd) {
    const VoiceId voice = backend->CreateVoice();
    backend->SetClip(voice, MakeClip(0.01));
    backend->Play(voice);
    // The device plays in real time; wait (bounded) for the mixer to run past the end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The state query has to notice the end by itself, as no Update is called in this loop. The
    // deadline turns a stuck voice into a failure, not a hang.
    while (backend->IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(backend->IsPlaying(voice));
    // Before any Update has retired it.
    backend->Pause(voice);
    // The pause came after the end, so there is nothing to resume, and unpausing must not start
    // the clip again.
    backend->Unpause(voice);
    EXPECT_FALSE(backend->IsPlaying(voice)) << "an ended voice is not replayed by unpausing";
}

}  // namespace
