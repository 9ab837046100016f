#include "game/environment/ExteriorEffect.h"

#include "game/core/Constant.h"
#include "tests/game/LevelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <cstdint>
#include <vector>

namespace {

using engine::GameObject;

// The storm with its lightning light and the thunder source on a child of a "Sounds" holder.
class StormScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        auto clip = engine::AudioClip::FromSamples("thunder-clip", 1, 8000, std::vector<std::int16_t>(8000, 1000));
        ASSERT_TRUE(clip) << clip.error;
        Audio().library().Register(clip.clip);

        storm_ = World().CreateGameObject("Storm");
        ambience_ = World().CreateGameObject("Ambience", storm_);
        ambience_->SetActive(false);
        light_ = World().CreateGameObject("Lightning", storm_);
        light_->SetActive(false);
        sounds_ = World().CreateGameObject("Sounds");
        GameObject* thunderObject = World().CreateGameObject("Thunder", sounds_);
        thunder_ = thunderObject->AddComponent<engine::AudioSource>();
        thunder_->SetPlayOnAwake(false);
        thunder_->SetClipName("thunder-clip");
        effect_ = storm_->AddComponent<game::ExteriorEffect>();
        effect_->thunderLigt = light_;
        effect_->ThunderSound = thunder_;
    }

    // Steps until a burst begins (the frame the light first shows); false when none came.
    bool RunToBurst(float maxSeconds, float* waited) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            Step();
            if (light_->activeSelf()) {
                *waited = static_cast<float>(frame + 1) * kFrame;
                return true;
            }
        }
        return false;
    }

    GameObject* storm_ = nullptr;
    GameObject* ambience_ = nullptr;
    GameObject* light_ = nullptr;
    GameObject* sounds_ = nullptr;
    engine::AudioSource* thunder_ = nullptr;
    game::ExteriorEffect* effect_ = nullptr;
};

TEST_F(StormScene, BurstsFlashAnEvenNumberOfStepsAndEndDark) {
    float waited = 0.0f;
    ASSERT_TRUE(RunToBurst(20.0f, &waited));
    EXPECT_GE(waited, 8.0f);
    EXPECT_LE(waited, 19.0f + 3 * kFrame);
    EXPECT_TRUE(thunder_->isPlaying());

    for (int burst = 0; burst < 12; ++burst) {
        const float steps = effect_->thunderIterations;
        EXPECT_TRUE(steps == 2 || steps == 4 || steps == 6 || steps == 8) << "burst " << burst << ": " << steps;
        // Count the flashes until the light has stayed dark for 1 s (a step lasts at most 0.5 s).
        int shows = 1;
        int darkFrames = 0;
        bool lit = true;
        while (darkFrames < 60) {
            Step();
            if (light_->activeSelf() && !lit) ++shows;
            lit = light_->activeSelf();
            darkFrames = lit ? 0 : darkFrames + 1;
        }
        // Steps of 0 s can merge two flashes into one frame, never add any.
        EXPECT_LE(shows, static_cast<int>(steps) / 2) << "burst " << burst;
        EXPECT_FALSE(light_->activeSelf());
        ASSERT_TRUE(RunToBurst(20.0f, &waited)) << "burst " << burst;
        // The next burst comes 10-19 s after the last step's wait (at most 0.5 s after the light
        // went dark); `waited` counts from 1 s after it went dark.
        EXPECT_GE(waited, 9.0f - kFrame) << "burst " << burst;
        EXPECT_LE(waited, 18.5f + 3 * kFrame) << "burst " << burst;
    }
}

TEST_F(StormScene, ThunderIsSkippedWhenItsParentIsHiddenButTheLightStillFlashes) {
    sounds_->SetActive(false);
    float waited = 0.0f;
    ASSERT_TRUE(RunToBurst(20.0f, &waited));
    EXPECT_FALSE(thunder_->isPlaying());
}

TEST_F(StormScene, PlayerInTheTriggerShowsTheFirstChild) {
    GameObject* player = World().CreateGameObject("Player");
    player->SetTag(game::Constant::TAG::PLAYER);
    auto* body = player->AddComponent<engine::BoxCollider>();
    GameObject* other = World().CreateGameObject("Crate");
    auto* crate = other->AddComponent<engine::BoxCollider>();
    Step();
    effect_->OnTriggerEnter(*crate);
    EXPECT_FALSE(ambience_->activeSelf());
    effect_->OnTriggerEnter(*body);
    EXPECT_TRUE(ambience_->activeSelf());
    effect_->OnTriggerExit(*body);
    EXPECT_FALSE(ambience_->activeSelf());
}

}  // namespace
