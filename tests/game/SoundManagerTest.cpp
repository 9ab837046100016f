/*
 * Plays sounds through the manager and reads the result from its two audio sources. Effects share
 * one source, so a new one replaces the one playing, while footsteps have a source of their own
 * and mix with them. Sounds are chosen by clip name, so SetUp registers the clips in the audio
 * library before any source or manager refers to them.
 */
#include "game/core/SoundManager.h"

#include "tests/game/LevelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using engine::GameObject;
using game::SoundManager;
using Efect = game::SoundManager::SoundEfect;

// The manager on the root of its object with the effects source on the same object and the
// footstep source on a child; clips of one second made in memory.
class SoundScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* name : {"hide-clip", "scream-clip", "running-clip", "step-clip"}) {
            // 8000 samples at 8000 a second in one channel last one second, long enough to be
            // still playing after the single frame that a test steps.
            auto clip = engine::AudioClip::FromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 1000));
            ASSERT_TRUE(clip) << clip.error;
            Audio().library().Register(clip.clip);
        }
        root_ = World().CreateGameObject("SoundManager");
        efx_ = root_->AddComponent<AudioSource>();
        // Without this a source could start by itself, and isPlaying would no longer show what the
        // manager did.
        efx_->SetPlayOnAwake(false);
        GameObject* feet = World().CreateGameObject("Footsteps", root_);
        footsteps_ = feet->AddComponent<AudioSource>();
        footsteps_->SetPlayOnAwake(false);
        footsteps_->SetClipName("step-clip");
        sounds_ = root_->AddComponent<SoundManager>();
        sounds_->efxSource = efx_;
        sounds_->FootStepSound = footsteps_;
        // These fields hold clip names, not clips, and have to match the names registered above.
        sounds_->HIDE = "hide-clip";
        sounds_->SCREAM = "scream-clip";
        sounds_->RUNNING = "running-clip";
        Step();
    }

    GameObject* root_ = nullptr;
    AudioSource* efx_ = nullptr;
    AudioSource* footsteps_ = nullptr;
    SoundManager* sounds_ = nullptr;
};

TEST_F(SoundScene, ANewEffectCutsOffTheOnePlayingButAFootstepDoesNot) {
    sounds_->PlaySound(Efect::HIDE);
    sounds_->PlaySound(Efect::SCREAM);
    Step();
    EXPECT_TRUE(efx_->isPlaying());
    EXPECT_EQ(efx_->clipName(), "scream-clip");

    sounds_->PlaySound(Efect::FOOTSTEP);
    Step();
    EXPECT_TRUE(footsteps_->isPlaying());
    EXPECT_TRUE(efx_->isPlaying());
    EXPECT_EQ(efx_->clipName(), "scream-clip");
}

TEST_F(SoundScene, BreathAndUnknownIdentifiersPlayNothing) {
    // Casting from plain numbers allows identifiers outside the named effects, here -1 as well.
    // The source is never reset between rounds; SCOPED_TRACE names the identifier that failed.
    for (int id : {12, 18, -1}) {
        SCOPED_TRACE(id);
        sounds_->PlaySound(static_cast<Efect>(id));
        Step();
        EXPECT_FALSE(efx_->isPlaying());
        EXPECT_FALSE(footsteps_->isPlaying());
    }
}

TEST_F(SoundScene, StopSoundStopsOnlyForRunning) {
    sounds_->PlaySingle(sounds_->RUNNING);
    // Asking to stop another effect leaves the running sound alone, although both would use the
    // same source.
    sounds_->StopSound(Efect::HIDE);
    Step();
    EXPECT_TRUE(efx_->isPlaying());
    sounds_->StopSound(Efect::RUNNING);
    // No step in between: the source reports the stop as soon as the call returns.
    EXPECT_FALSE(efx_->isPlaying());
}

TEST_F(SoundScene, RandomizedEffectTakesOneOfTheClipsAtAPitchInRange) {
    const std::vector<std::string> clips{"hide-clip", "scream-clip"};
    // The clip and the pitch can differ from call to call, so the limits are checked over twenty
    // calls. Either clip may come up any number of times.
    for (int i = 0; i < 20; ++i) {
        sounds_->RandomizeSfx(clips);
        EXPECT_TRUE(efx_->clipName() == clips[0] || efx_->clipName() == clips[1]) << efx_->clipName();
        EXPECT_GE(efx_->pitch(), 0.95f);
        EXPECT_LE(efx_->pitch(), 1.05f);
        EXPECT_TRUE(efx_->isPlaying());
    }
}

TEST_F(SoundScene, ManagerSurvivesASceneLoad) {
    EXPECT_TRUE(root_->survivesSceneLoad());
    // This builder adds nothing to the new scene, so a manager found after the load must be the
    // one carried over, which the pointer comparison confirms.
    Eng().SetSceneBuilder([](const std::string&, engine::Scene&) { return true; });
    Eng().LoadScene("GamePlay");
    Step();
    EXPECT_EQ(World().FindObjectOfType<SoundManager>(), sounds_);
}

}  // namespace
