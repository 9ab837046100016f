/*
 * Checks when a list of clips is started on an animation, using short made-up clips and a
 * frame-by-frame log of starts. The fixture registers the types and puts the clip asset into the
 * animator library, which must happen before an animation can take the asset by name. Run then
 * builds an object, plays it for a given time and returns the starts that the test compares with a
 * table.
 */
#include "game/GameTypes.h"
#include "game/enemy/LegacyAnimationController.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

// The default clip (first in the asset) lasts 4 s; the listed clips last 2, 5 and 1 s.
const char* kClipAsset = R"({
  "clips": [
    { "name": "Default", "length": 4.0 },
    { "name": "Short", "length": 2.0 },
    { "name": "Long", "length": 5.0 },
    { "name": "Blink", "length": 1.0 }
  ]
})";

class LegacyAnimationControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        auto& animators = Eng().AddModule(std::make_unique<engine::AnimatorSystem>("content"));
        ASSERT_TRUE(animators.library().Add("LegacyClips", nlohmann::json::parse(kClipAsset)));
    }

    // Every clip start as (game seconds, clip name), watched frame by frame for SECONDS.
    std::vector<std::pair<double, std::string>> Run(bool loop, float seconds) {
        // The object stays inactive while its components are added and filled, so the controller
        // first becomes active with its animation, clip list and loop flag in place.
        engine::GameObject* object = World().CreateGameObject("Fan");
        object->SetActive(false);
        auto* anim = object->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        EXPECT_TRUE(anim->SetAsset("LegacyClips"));
        auto* player = object->AddComponent<game::LegacyAnimationController>();
        player->isLoop = loop;
        player->myAnim = anim;
        player->clips = {"Short", "Long", "Blink"};
        object->SetActive(true);

        std::vector<std::pair<double, std::string>> starts;
        std::string playing;
        // Adding 0.5 rounds to the nearest whole frame, where a plain cast would drop a frame if
        // the division came out slightly low.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            std::string now;
            for (const char* name : {"Default", "Short", "Long", "Blink"})
                if (anim->IsPlaying(name)) now = name;
            // A clip starts when another one replaces it, or when one plays after a pause.
            if (!now.empty() && now != playing) starts.emplace_back(Eng().time().Now(), now);
            // A frame without a clip stores an empty name here, so the same clip starting again
            // after a pause counts as a new start.
            playing = now;
        }
        return starts;
    }
};

TEST_F(LegacyAnimationControllerTest, StartsAClipEveryDefaultClipLengthWhateverTheClipsLast) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<std::pair<double, std::string>> expected;
    };
    // Starts lie 4 s apart, the length of the default clip. Short ends at 6 and leaves a pause,
    // while Long, started at 8, would last until 13 but is replaced by Blink at 12. When looping,
    // the slot at 16 stays empty and Short returns at 20; the 26 s run ends before the start due
    // at 28.
    const Case cases[] = {
        {"once", false, {{4, "Short"}, {8, "Long"}, {12, "Blink"}}},
        // One wait passes without a clip before the list starts again.
        {"loop", true, {{4, "Short"}, {8, "Long"}, {12, "Blink"}, {20, "Short"}, {24, "Long"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock runs on from one case to the next, so starts are measured from the beginning
        // of their own case.
        const double begin = Eng().time().Now();
        const auto starts = Run(c.loop, 26.0f);
        ASSERT_EQ(starts.size(), c.expected.size());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i].second, c.expected[i].second) << "start " << i;
            EXPECT_NEAR(starts[i].first - begin, c.expected[i].first, 0.05) << "start " << i;
        }
    }
}

}  // namespace
