/*
 * Checks two sources of sound around the enemy: random mutterings driven by a timer and distance,
 * and noisy objects that react to player bumps. The fixture registers short generated clips, so
 * the components can look them up by name. Mutterings are observed by running frames, bumps by
 * calling the collision callback directly.
 */
#include "game/environment/PlayAudio.h"
#include "game/environment/RandomSounds.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPoint.h"
#include "tests/game/LevelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

class SoundsScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* name : {"mutter-a", "mutter-b", "mutter-c", "mutter-d", "bark"}) {
            // 800 samples at 8000 Hz make a mono clip of 0.1 s.
            auto clip = engine::AudioClip::FromSamples(name, 1, 8000, std::vector<std::int16_t>(800, 1000));
            ASSERT_TRUE(clip) << clip.error;
            Audio().library().Register(clip.clip);
        }
    }
    int OneShots() { return static_cast<int>(World().FindAllByName("One shot audio").size()); }
};

TEST_F(SoundsScene, MutteringsPauseNearTheTargetAndPlayOneOfTheFirstThreeClips) {
    GameObject* enemy = World().CreateGameObject("Neighbor");
    GameObject* player = World().CreateGameObject("Player");
    player->transform().SetPosition({2.0f, 0, 0});
    auto* sounds = enemy->AddComponent<game::RandomSounds>();
    sounds->duringPatroling = {"mutter-a", "mutter-b", "mutter-c", "mutter-d"};
    sounds->Target = player;
    sounds->randomTime = 1.0f;

    RunFor(5.0f);  // within 2.5 units: the timer never moves
    EXPECT_FLOAT_EQ(sounds->timeCounter, 0.0f);
    EXPECT_EQ(OneShots(), 0);

    // Just past the 2.5 unit limit, so the timer starts to count from zero.
    player->transform().SetPosition({2.6f, 0, 0});
    RunFor(0.5f);
    EXPECT_NEAR(sounds->timeCounter, 0.5f, 0.02f);
    RunFor(0.6f);
    // 1.1 s have now been counted, past the interval of 1 s set above: one clip has played, a new
    // interval of 6 to 18 s has been drawn and the counter has restarted, leaving about 0.1 s on
    // it.
    EXPECT_EQ(OneShots(), 1);
    EXPECT_GE(sounds->randomTime, 6.0f);
    EXPECT_LE(sounds->randomTime, 18.0f);
    EXPECT_NE(sounds->randomMusic, "mutter-d");
    EXPECT_LT(sounds->timeCounter, 0.2f);
}

TEST_F(SoundsScene, EverySecondPlayerBumpOnAnyNoisyObjectSendsTheEnemyToThatObjectsPoint) {
    GameObject* player = World().CreateGameObject("Player");
    player->SetTag(game::Constant::TAG::PLAYER);
    auto* body = player->AddComponent<engine::BoxCollider>();
    auto make = [&](const char* name) {
        GameObject* object = World().CreateGameObject(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        // With play on awake off, a playing source can only be the result of the bump.
        source->SetPlayOnAwake(false);
        source->SetClipName("bark");
        GameObject* marker = World().CreateGameObject(std::string(name) + "Point");
        auto* waypoint = marker->AddComponent<game::WayPoint>();
        auto* box = marker->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // The marker's box starts disabled, so finding it enabled later shows which point was
        // chosen.
        box->SetEnabled(false);
        auto* noisy = object->AddComponent<game::PlayAudio>();
        noisy->audioSource = source;
        noisy->pos = waypoint;
        return std::pair{noisy, box};
    };
    auto [first, firstBox] = make("Dog");
    auto [second, secondBox] = make("Bin");
    Step();

    first->OnCollisionEnter(*body);
    // The count is static, shared by both objects, and must stand at 0 before this bump.
    EXPECT_EQ(game::PlayAudio::count, 1);
    EXPECT_TRUE(first->audioSource.Get()->isPlaying());
    second->OnCollisionEnter(*body);
    // The second bump wraps the count to 0 and enables the box of the object just hit, not of the
    // one that was hit first.
    EXPECT_EQ(game::PlayAudio::count, 0);
    EXPECT_TRUE(secondBox->enabled());
    EXPECT_FALSE(firstBox->enabled());
    second->OnCollisionEnter(*body);
    EXPECT_EQ(game::PlayAudio::count, 1);
}

}  // namespace
