#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using engine::SoundSynth;

// Every effect renders to a mono clip of its stated length that is clearly audible: loud
// somewhere, and not a lone spike (a broken layer often leaves only a click).
TEST(SoundSynth, EveryRecipeGivesANonSilentClipOfItsLength) {
    ASSERT_FALSE(SoundSynth::Recipes().empty());
    for (const auto& recipe : SoundSynth::Recipes()) {
        SCOPED_TRACE(recipe.name);
        const engine::AudioClipResult result = SoundSynth::Render(recipe);
        ASSERT_TRUE(result) << result.error;
        const engine::AudioClip& clip = *result.clip;
        EXPECT_EQ(clip.Name(), recipe.name);
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_NEAR(clip.LengthSeconds(), recipe.seconds, 1.0 / SoundSynth::kSampleRate);
        int peak = 0;
        std::size_t loud = 0;
        for (const std::int16_t s : clip.Samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            if (std::abs(static_cast<int>(s)) > 3000) ++loud;
        }
        EXPECT_GT(peak, 20000);
        EXPECT_GT(loud, clip.FrameCount() / 50) << "audible for at least 2% of the clip";
    }
}

TEST(SoundSynth, RenderingIsRepeatableAndRefusesBadRecipes) {
    const engine::SynthRecipe* footstep = SoundSynth::FindRecipe("footstep");
    ASSERT_NE(footstep, nullptr);
    EXPECT_EQ(SoundSynth::Render(*footstep).clip->Samples(), SoundSynth::Render(*footstep).clip->Samples());

    engine::SynthRecipe empty{"nothing", 0.0f, {}, 0.8f};
    EXPECT_EQ(SoundSynth::Render(empty).error, "sound synth 'nothing': length must be above 0");
    EXPECT_FALSE(SoundSynth::Render(*footstep, 0));
}

}  // namespace
