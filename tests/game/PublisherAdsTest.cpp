/*
 * Runs rewarded-video requests through the publisher module: a component subscribes and asks, the
 * module answers over the next frames, and the handler keeps only the answer to its own placement.
 * Results go into a list that outlives the component, so they can still be read after its object
 * is destroyed. The last case asks while no publisher module has been added.
 */
#include "game/ads/PublisherAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using game::PublisherAds;

// One static list serves the whole process, which is why SetUp has to empty it for each test.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Asks for a hint video when it starts and records the answer to its own request only.
class HintAsker : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintAsker>&) {}
    void Start() override {
        // Subscribing comes before asking, so no answer can arrive ahead of its handler.
        PublisherAds::SubscribeRewardedResult(engine(), this, &HintAsker::OnResult);
        PublisherAds::ShowRewardedVideo(engine(), PublisherAds::kGiveHint);
    }
    void OnResult(std::string_view, const engine::ServiceEvent& event) {
        if (!PublisherAds::IsRewardedResultFor(event, PublisherAds::kGiveHint)) return;
        Heard().push_back(gameObject()->name() + (event.success ? " granted" : " refused"));
    }
};

class PublisherAdsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::TypeRegistry::Instance().Add<HintAsker>("HintAsker");
        Heard().clear();
    }
};

TEST_F(PublisherAdsTest, AComponentHearsTheAnswerToItsOwnRequestUntilItIsDestroyed) {
    auto& services = Eng().AddModule(std::make_unique<engine::PublisherServices>());
    services.SetRewardedAnswer(engine::RewardedAnswer::NoFill);
    auto* asker = World().CreateGameObject("Hint")->AddComponent<HintAsker>();
    // A request for another placement, made outside the component. One entry in the list
    // afterwards shows that its answer was filtered out.
    services.ShowRewardedVideo(PublisherAds::kRelife);
    Step(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Hint refused"}));

    World().Destroy(*asker->gameObject());
    Step();
    // With the asker destroyed, a further answer must leave the list at one entry.
    services.ShowRewardedVideo(PublisherAds::kGiveHint);
    Step(3);
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_EQ(services.events().SubscriberCount(PublisherAds::kRewardedResultEventId), 0u);
}

TEST_F(PublisherAdsTest, ARewardedRequestWithoutPublisherServicesIsAnError) {
    // Set before the request, because an error in the log is the expected result here.
    allowErrors_ = true;
    PublisherAds::ShowRewardedVideo(Eng(), PublisherAds::kRelife);
    EXPECT_EQ(log_.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("'relife'"));
}

}  // namespace
