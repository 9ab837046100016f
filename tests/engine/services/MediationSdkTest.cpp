/*
 * Drives the mediation SDK module frame by frame and compares the callbacks it raises, in order,
 * with expected lines of text. The fixture puts a publisher module and the SDK into one engine; a
 * test sets the publisher's answer, makes a request, then calls Step so that the engine's frames
 * deliver the result to the recorder. Requests do not answer inside the call, so a check made
 * before Step sees nothing new. The last test covers the host bridge alone, without an engine.
 */
#include "engine/services/MediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/HostBridge.h"
#include "engine/services/PublisherServices.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::MediationAdEvent;
using engine::MediationSdk;

constexpr float kFrame = 1.0f / 60.0f;

// Records every callback as one line, in order.
class SdkRecorder {
public:
    // The handlers capture this, so the recorder must stay at one address while the SDK can raise
    // events; the fixture holds it by unique_ptr.
    explicit SdkRecorder(MediationSdk& sdk) {
        sdk.onConfigLoaded.Add([this] { lines.push_back("config"); });
        const auto add = [this](engine::Event<const MediationAdEvent&>& event, std::string what) {
            // The prefix is captured by value because the parameter is gone by the time the event
            // fires. A line reads like "available VIDEO v1".
            event.Add([this, what](const MediationAdEvent& e) { lines.push_back(what + " " + e.adType + " " + e.tag); });
        };
        add(sdk.onAdAvailable, "available");
        add(sdk.onAdNotAvailable, "not-available");
        add(sdk.onAdWillDisplay, "will-display");
        add(sdk.onAdDidDisplay, "did-display");
        add(sdk.onAdClosed, "closed");
        sdk.onAdError.Add([this](const std::string& message) { lines.push_back("error " + message); });
        sdk.onRewardValidated.Add([this](const engine::MediationReward& r) { lines.push_back("reward " + r.tag); });
    }
    std::vector<std::string> lines;
};

class MediationSdkTest : public ::testing::Test {
public:
    // The recorder is attached before any frame runs, so no callback is missed. The modules are
    // handed to the engine, and the raw pointers kept here are good only while engine_ lives.
    void SetUp() override {
        publisher_ = &engine_.AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [](const std::vector<std::string>&) { return true; }));
        sdk_ = &engine_.AddModule(std::make_unique<MediationSdk>());
        recorder_ = std::make_unique<SdkRecorder>(*sdk_);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(kFrame);
    }
    // Declared before the engine, so it is built first and destroyed after it, and captures across
    // the engine's whole life.
    engine::LogCapture log_;
    engine::Engine engine_;
    engine::PublisherServices* publisher_ = nullptr;
    MediationSdk* sdk_ = nullptr;
    std::unique_ptr<SdkRecorder> recorder_;
};

TEST_F(MediationSdkTest, AnswersInALaterFrameByTheFillOfThePublisherStandIn) {
    struct Case {
        engine::RewardedAnswer answer;
        const char* tag;
        const char* expected;
    };
    // Fail still counts as a fill: the advert loads, and the difference shows only when it is
    // displayed. NoFill alone leaves nothing loaded.
    for (const Case& c : {Case{engine::RewardedAnswer::Success, "v1", "available VIDEO v1"},
                          Case{engine::RewardedAnswer::Fail, "v2", "available VIDEO v2"},
                          Case{engine::RewardedAnswer::NoFill, "v3", "not-available VIDEO v3"}}) {
        recorder_->lines.clear();
        publisher_->SetRewardedAnswer(c.answer);
        sdk_->LoadVideo(c.tag);
        EXPECT_TRUE(recorder_->lines.empty()) << "never inside the request";
        Step();
        ASSERT_EQ(recorder_->lines, std::vector<std::string>{c.expected});
        EXPECT_EQ(sdk_->IsLoaded(engine::MediationAdType::kVideo, c.tag), c.answer != engine::RewardedAnswer::NoFill);
    }
    // The two settings disagree on purpose: the publisher would fill, the explicit "nofill" does
    // not.
    sdk_->FillFrom("nofill");
    publisher_->SetRewardedAnswer(engine::RewardedAnswer::Success);
    sdk_->LoadInterstitial("iadvert");
    Step();
    EXPECT_EQ(recorder_->lines.back(), "not-available INTERSTITIAL iadvert") << "an explicit fill wins over the publisher's";
}

TEST_F(MediationSdkTest, ShowingDisplaysRewardsAndClosesOrAnswersAnError) {
    // Nothing has been loaded under this tag, so the show answers with an error.
    sdk_->ShowRewardVideo("radvert", "");
    Step();
    ASSERT_EQ(recorder_->lines.size(), 1u);
    // rfind with position 0 tests for a prefix, leaving the message's wording free.
    EXPECT_EQ(recorder_->lines[0].rfind("error ", 0), 0u) << recorder_->lines[0];

    for (const auto answer : {engine::RewardedAnswer::Success, engine::RewardedAnswer::Fail}) {
        publisher_->SetRewardedAnswer(answer);
        sdk_->LoadRewardedVideo("radvert");
        Step();
        // Drops the "available" line of the load, leaving just what the show raises.
        recorder_->lines.clear();
        sdk_->ShowRewardVideo("radvert", "");
        EXPECT_FALSE(sdk_->IsLoaded(engine::MediationAdType::kRewarded, "radvert")) << "a show uses the advert up";
        Step(2);
        std::vector<std::string> expected = {"will-display REWARD_AD radvert", "did-display REWARD_AD radvert"};
        // A failed answer still displays and closes; only the reward is left out. When given, it
        // comes after did-display and before closed.
        if (answer == engine::RewardedAnswer::Success) expected.push_back("reward radvert");
        expected.push_back("closed REWARD_AD radvert");
        EXPECT_EQ(recorder_->lines, expected);
    }
}

TEST_F(MediationSdkTest, NativeAdvertsLoadByTagAndKindWithAPicture) {
    sdk_->LoadNativeAdvert("overall", 0);
    Step();
    EXPECT_EQ(recorder_->lines, std::vector<std::string>{"available NATIVE_AD overall"});
    // The same tag under another kind finds nothing: the lookup needs both to match.
    EXPECT_EQ(sdk_->GetNativeAdvert(2, "overall"), nullptr);
    auto advert = sdk_->GetNativeAdvert(0, "overall");
    ASSERT_NE(advert, nullptr);
    bool done = false;
    // Like the adverts, the picture arrives in a later frame, so done is still false right after
    // the call.
    sdk_->LoadNativePicture(advert, [&done](engine::NativeAdvert&) { done = true; });
    EXPECT_FALSE(done);
    Step();
    ASSERT_TRUE(done);
    ASSERT_NE(advert->picture, nullptr);
    EXPECT_GT(advert->picture->width(), advert->picture->height());
    sdk_->SendNativeImpression(*advert);
    sdk_->SendNativeClick(*advert);
    EXPECT_EQ(advert->impressions, 1);
    EXPECT_EQ(advert->clicks, 1);
}

TEST(HostBridge, RunsRegisteredHostMethodsAndCatchesEveryFailure) {
    engine::LogCapture log;
    engine::HostBridge bridge;
    int ran = 0;
    bridge.RegisterHostMethod("ShowBanner", [&ran] { ++ran; });
    // The exception must not reach the caller; it turns into a false result, the same as for a
    // name that was not registered.
    bridge.RegisterHostMethod("Broken", [] { throw std::runtime_error("no activity"); });
    EXPECT_TRUE(bridge.RunOnForegroundScreen("ShowBanner"));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(bridge.RunOnForegroundScreen("Broken"));
    EXPECT_FALSE(bridge.RunOnForegroundScreen("Missing"));
    EXPECT_FALSE(bridge.CallGame("ShowYS", {})) << "no entry point yet";
}

}  // namespace
