/*
 * Drives the silent audio backend through its public calls and checks three views of a voice: its
 * state queries, its playback position and the event log. Time moves only when a test calls
 * Update, so the results don't depend on the wall clock. The fixture gives each test a new backend
 * and one voice holding a one-second clip, and a test then plays, steps and inspects it. Steps are
 * mostly binary fractions such as 0.25, which add up without rounding and allow exact comparison
 * of positions. The last test checks the listener's coordinate transform, which needs no backend.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::NullAudioBackend;
using engine::VoiceId;
using EventKind = NullAudioBackend::EventKind;

// 100 frames a second, so lengths in seconds are exact.
std::shared_ptr<const engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    // The cast cuts off any part of a frame: 1.0 s gives 100 samples and 2.0 s gives 200. The
    // samples are a constant 1 because only their count matters to these tests.
    engine::AudioClipResult result =
        engine::AudioClip::FromSamples(name, 1, 100, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 100), 1));
    // EXPECT is used because gtest's ASSERT macros return without a value and so can't be used in
    // a function that returns one.
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

// Keeps the log's order and drops the other voices' entries, so a test can compare one voice's
// whole history as kind and clip name pairs.
std::vector<std::pair<EventKind, std::string>> EventsOf(const NullAudioBackend& backend, VoiceId voice) {
    std::vector<std::pair<EventKind, std::string>> out;
    for (const auto& e : backend.Events()) {
        if (e.voice == voice) out.emplace_back(e.kind, e.clip);
    }
    return out;
}

class NullAudioBackendTest : public ::testing::Test {
protected:
    NullAudioBackendTest() : voice(backend.CreateVoice()) { backend.SetClip(voice, MakeClip("step", 1.0)); }

    // Must stay declared before voice: members are initialised in declaration order, and voice is
    // made by calling this backend.
    NullAudioBackend backend;
    VoiceId voice;
};

TEST_F(NullAudioBackendTest, NonLoopingVoiceStopsAtClipEnd) {
    backend.Play(voice);
    backend.Update(0.5f);
    backend.Update(0.25f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.75);
    // 0.5 + 0.25 + 0.25 lands exactly on the 1.0 s length, so reaching the end counts as ending.
    // The position then reads 0, not 1.0.
    backend.Update(0.25f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.0);
    EXPECT_EQ(EventsOf(backend, voice),
              (std::vector<std::pair<EventKind, std::string>>{{EventKind::Play, "step"}, {EventKind::End, "step"}}));
}

TEST_F(NullAudioBackendTest, LoopingVoiceWrapsAndTurningLoopOffEndsIt) {
    backend.SetLoop(voice, true);
    backend.Play(voice);
    backend.Update(0.75f);
    // 0.75 + 0.75 = 1.5 s, which wraps past the 1.0 s end to 0.5.
    backend.Update(0.75f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.5);
    backend.SetLoop(voice, false);
    // From 0.5 this step reaches 1.0 with looping off, so the voice ends there. The earlier wrap
    // was not a new play, hence the count of 1 below.
    backend.Update(0.5f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.PlayCount(voice), 1);
}

TEST_F(NullAudioBackendTest, PitchScalesPlaybackTime) {
    struct Case {
        float pitch;
        double endsAfter;  // real seconds; < 0 = never within the run
    };
    // The end is only seen at 0.25 s steps. Pitch 3 would finish after a third of a second, which
    // falls between two steps and so shows up at 0.5. Pitch 0 and negative pitch leave the voice
    // playing at position 0.
    const Case cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {3.0f, 0.5}, {0.5f, 2.0}, {0.0f, -1.0}, {-1.0f, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        backend.SetPitch(voice, c.pitch);
        backend.Play(voice);
        double elapsed = 0.0;
        // The 5 s cap ends the loop for the cases that never finish; the slowest finishing case
        // needs 2 s.
        while (backend.IsPlaying(voice) && elapsed < 5.0) {
            backend.Update(0.25f);
            elapsed += 0.25;
        }
        if (c.endsAfter < 0.0) {
            EXPECT_TRUE(backend.IsPlaying(voice));
            EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.0);
        } else {
            EXPECT_DOUBLE_EQ(elapsed, c.endsAfter);
        }
    }
}

TEST_F(NullAudioBackendTest, PlayRestartsFromTheBeginning) {
    backend.Play(voice);
    backend.Update(0.75f);
    backend.Play(voice);
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.0);
    // Without the restart the position would be 0.75 + 0.75 = 1.5 s, past the end of the clip.
    backend.Update(0.75f);
    EXPECT_TRUE(backend.IsPlaying(voice)) << "the restart must give the clip its full length again";
    EXPECT_EQ(backend.PlayCount(voice), 2);
}

TEST_F(NullAudioBackendTest, NewClipStopsTheOldSoOnlyTheSecondEffectPlays) {
    backend.Play(voice);
    backend.SetClip(voice, MakeClip("scream", 2.0));
    EXPECT_FALSE(backend.IsPlaying(voice));
    backend.Play(voice);
    // 1.5 s lies between the two lengths, 1.0 and 2.0, so a voice still on the old clip would have
    // ended by now.
    backend.Update(1.5f);
    EXPECT_TRUE(backend.IsPlaying(voice)) << "the new, longer clip plays";
    EXPECT_EQ(EventsOf(backend, voice), (std::vector<std::pair<EventKind, std::string>>{
                                            {EventKind::Play, "step"}, {EventKind::Stop, "step"}, {EventKind::Play, "scream"}}));
}

TEST_F(NullAudioBackendTest, StopSilencesAtOnceAndStoppingASilentVoiceDoesNothing) {
    backend.Play(voice);
    backend.Update(0.25f);
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_FALSE(backend.IsAudible(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.0);
    // The log still holds two entries, the Play and the first Stop, so a repeated stop leaves no
    // event.
    backend.Stop(voice);
    EXPECT_EQ(EventsOf(backend, voice).size(), 2u);
}

TEST_F(NullAudioBackendTest, MuteAndVolumeSilenceWhilePlaybackGoesOn) {
    backend.Play(voice);
    backend.SetVolume(voice, 0.4f);
    EXPECT_TRUE(backend.IsAudible(voice));

    backend.SetMute(voice, true);
    backend.Update(0.25f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_FALSE(backend.IsAudible(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.25);
    backend.SetMute(voice, false);
    EXPECT_FLOAT_EQ(backend.HeardGain(voice), 0.4f) << "unmuting brings back the volume set before";

    // Zero volume makes the voice inaudible but does not hold its clock: the position goes from
    // 0.25 to 0.5.
    backend.SetVolume(voice, 0.0f);
    backend.Update(0.25f);
    EXPECT_FALSE(backend.IsAudible(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.5);
    backend.SetVolume(voice, 1.0f);
    EXPECT_TRUE(backend.IsAudible(voice));

    // Out-of-range volumes are clamped to 0..1 when stored, so the setting itself is read here
    // instead of the resulting gain.
    backend.SetVolume(voice, 7.0f);
    EXPECT_FLOAT_EQ(backend.Find(voice)->settings.volume, 1.0f);
    backend.SetVolume(voice, -2.0f);
    EXPECT_FLOAT_EQ(backend.Find(voice)->settings.volume, 0.0f);
}

TEST_F(NullAudioBackendTest, PauseHoldsThePositionAndUnpauseGoesOn) {
    backend.Play(voice);
    backend.Update(0.25f);
    backend.Pause(voice);
    // This half second is not counted, so the later 0.5 s step ends at 0.75 and not 1.25.
    backend.Update(0.5f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_TRUE(backend.IsPaused(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.25);
    backend.Unpause(voice);
    backend.Update(0.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.75);

    backend.Stop(voice);
    backend.Unpause(voice);
    EXPECT_FALSE(backend.IsPlaying(voice)) << "unpausing a stopped voice must not start it";
}

TEST_F(NullAudioBackendTest, PauseAllHoldsEveryVoiceUntilResumeAll) {
    const VoiceId other = backend.CreateVoice();
    backend.SetClip(other, MakeClip("music", 1.0));
    backend.Play(voice);
    backend.Update(0.25f);
    backend.PauseAll();
    // A voice started during the global pause is accepted and reads as playing, but stays at 0
    // until ResumeAll. This differs from Pause on a single voice, after which IsPlaying is false.
    backend.Play(other);
    backend.Update(0.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_TRUE(backend.IsPlaying(other));
    EXPECT_FALSE(backend.IsAudible(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.25);
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(other), 0.0);
    backend.ResumeAll();
    backend.Update(0.5f);
    EXPECT_TRUE(backend.IsAudible(voice));
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(voice), 0.75);
    EXPECT_DOUBLE_EQ(backend.PlaybackSeconds(other), 0.5);
}

TEST_F(NullAudioBackendTest, DistanceAttenuatesThreeDimensionalVoices) {
    backend.Play(voice);
    backend.SetDistanceRange(voice, 1.0f, 10.0f);
    engine::ListenerPose listener;
    // Same height as the voice positions below, so the distance is just their z value.
    listener.position = {0.0f, 1.0f, 0.0f};
    backend.SetListener(listener);
    struct Case {
        float blend;
        float distance;
        float gain;
    };
    // The full 3D gain is the minimum range divided by the distance, with the distance held within
    // 1..10: 2 gives 0.5, 40 counts as 10 and gives 0.1, and 0.5 counts as 1. Blend mixes that
    // with the unattenuated gain of 1, so blend 0.5 at distance 4 gives 0.5 * 1 + 0.5 * 0.25 =
    // 0.625.
    const Case cases[] = {
        {0.0f, 4.0f, 1.0f},  {1.0f, 0.5f, 1.0f}, {1.0f, 2.0f, 0.5f},
        {1.0f, 4.0f, 0.25f}, {1.0f, 40.0f, 0.1f}, {0.5f, 4.0f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " distance " << c.distance);
        backend.SetSpatialBlend(voice, c.blend);
        backend.SetPosition(voice, {0.0f, 1.0f, c.distance});
        EXPECT_FLOAT_EQ(backend.HeardGain(voice), c.gain);
    }
    // Blend 0.5 and distance 4 still apply from the last case, so volume multiplies the 0.625.
    backend.SetVolume(voice, 0.5f);
    EXPECT_FLOAT_EQ(backend.HeardGain(voice), 0.5f * 0.625f);
}

TEST_F(NullAudioBackendTest, DestroyedUnknownAndClipLessVoicesAreHarmless) {
    const VoiceId empty = backend.CreateVoice();
    backend.Play(empty);
    EXPECT_FALSE(backend.IsPlaying(empty));
    EXPECT_EQ(backend.PlayCount(empty), 0);

    backend.Play(voice);
    backend.DestroyVoice(voice);
    // Covers an id that was destroyed, the "no voice" constant and a number this backend never
    // handed out.
    for (VoiceId gone : {voice, engine::kNoVoice, VoiceId{9999}}) {
        backend.Play(gone);
        backend.SetVolume(gone, 1.0f);
        backend.Update(0.1f);
        EXPECT_FALSE(backend.IsPlaying(gone));
        EXPECT_EQ(backend.HeardGain(gone), 0.0f);
    }
    // The one left is the clip-less voice; calls on missing ids must not create entries.
    EXPECT_EQ(backend.VoiceCount(), 1u);
    EXPECT_NE(backend.CreateVoice(), voice) << "ids are not reused";
}

TEST(ListenerPose, ExpressesPointsInTheListenersAxes) {
    engine::ListenerPose pose;
    pose.position = {1.0f, 0.0f, 0.0f};
    // Deliberately not unit length. The first point lies 2 units ahead, and a forward used without
    // normalising would report 4.
    pose.forward = {2.0f, 0.0f, 0.0f};
    pose.up = {0.0f, 1.0f, 0.0f};
    struct Case {
        glm::vec3 world;
        glm::vec3 local;
    };
    // Facing +x in left-handed axes, the listener's right is -z.
    const Case cases[] = {{{3, 0, 0}, {0, 0, 2}}, {{1, 2, 0}, {0, 2, 0}}, {{1, 0, -1}, {1, 0, 0}}};
    for (const Case& c : cases) {
        const glm::vec3 got = pose.ToListenerSpace(c.world);
        EXPECT_NEAR(got.x, c.local.x, 1e-6f);
        EXPECT_NEAR(got.y, c.local.y, 1e-6f);
        EXPECT_NEAR(got.z, c.local.z, 1e-6f);
    }
    pose.forward = {0.0f, 0.0f, 0.0f};
    // The offset from the listener is (0, 0, 5), so with +z as forward the whole distance appears
    // in z.
    const glm::vec3 fallback = pose.ToListenerSpace({1.0f, 0.0f, 5.0f});
    EXPECT_NEAR(fallback.z, 5.0f, 1e-6f) << "a zero forward falls back to +z";
}

}  // namespace
