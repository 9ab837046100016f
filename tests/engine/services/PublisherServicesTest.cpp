/*
 * Tests the engine module that answers rewarded video requests, opens the publisher's pages and
 * takes small fire-and-forget calls. A request is only queued; a later frame publishes its result
 * on the module's event bus, where the fixture records it together with the frame number. Page
 * calls end in a recording launcher, so the tests can compare addresses without starting a
 * program. Much of the checking is about timing: not in the frame of the request, one answer per
 * request, and delays measured in real time even when game time stands still.
 */
#include "engine/services/PublisherServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::PublisherPage;
using engine::PublisherServices;
using engine::PublisherSettings;
using engine::RewardedAnswer;
using engine::ServiceEvent;

// Pairs an event with the frame count at the moment it arrived, which lets tests check when an
// answer came as well as what it said.
struct Received {
    long long frame;
    ServiceEvent event;
};

class PublisherServicesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine takes ownership of the module, and services_ is only a borrowed pointer to
        // it.
        services_ = &Eng().AddModule(std::make_unique<PublisherServices>(PublisherSettings{}, Recorder()));
        token_ = services_->events().Subscribe(PublisherServices::kRewardedResultEvent,
                                               [this](std::string_view, const ServiceEvent& event) {
                                                   received_.push_back({Eng().time().FrameCount(), event});
                                               });
    }
    engine::AddressOpener::Launcher Recorder() {
        return [this](const std::vector<std::string>& arguments) {
            // Element 0 is the program name and element 1 the address; at() throws if the address
            // is absent, so a short list cannot pass unnoticed.
            launched_.push_back(arguments.at(1));
            return true;
        };
    }

    PublisherServices* services_ = nullptr;
    engine::EventBus::Token token_ = 0;
    std::vector<Received> received_;
    std::vector<std::string> launched_;
};

TEST_F(PublisherServicesTest, EachRewardedRequestGetsExactlyOneAnswerInTheNextFrame) {
    struct Case {
        RewardedAnswer answer;
        const char* argument;
        bool success;
        const char* logged;
    };
    const Case cases[] = {
        {RewardedAnswer::Success, "relife", true, "rewarded video 'relife' watched"},
        {RewardedAnswer::Fail, "GiveHint", false, "rewarded video 'GiveHint' failed"},
        {RewardedAnswer::NoFill, "relife", false, "rewarded video 'relife' had no fill"},
    };
    Eng().time().SetTimeScale(0.0f);  // callers freeze the game first; real time still runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        received_.clear();
        log_.Clear();
        Step();
        services_->SetRewardedAnswer(c.answer);
        const long long requestFrame = Eng().time().FrameCount();
        services_->ShowRewardedVideo(c.argument);
        // Even without a delay the answer must not come from inside ShowRewardedVideo, so a caller
        // can finish its own work before the handler runs.
        EXPECT_TRUE(received_.empty());
        // One frame would be enough for the answer; the other nine would expose a repeated one as
        // a second entry.
        Step(10);
        ASSERT_EQ(received_.size(), 1u);
        EXPECT_EQ(received_[0].frame, requestFrame + 1);
        EXPECT_EQ(received_[0].event.type, PublisherServices::kRewardedResultEvent);
        EXPECT_EQ(received_[0].event.argument, c.argument);
        EXPECT_EQ(received_[0].event.success, c.success);
        EXPECT_EQ(log_.Count(c.logged), 1);
        EXPECT_EQ(services_->PendingRewardedCount(), 0u);
    }
    // Answering a video must not unfreeze the game; the time scale stays as the caller set it.
    EXPECT_EQ(Eng().time().TimeScale(), 0.0f);
}

// Asks once from its update, after the module's answer phase of that frame.
class AsksInUpdate : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AsksInUpdate>&) {}
    void Update() override {
        // Without this guard each frame would add a request, and the test could not tell a late
        // answer from a new one.
        if (asked) return;
        asked = true;
        engine().GetModule<PublisherServices>()->ShowRewardedVideo("relife");
    }
    bool asked = false;
};

// Asks once from the input phase, just before the publisher module's own input phase.
class AsksInInput : public engine::EngineModule {
public:
    // Keeps a borrowed pointer to the engine, so that OnInput can look up the publisher module
    // when it runs.
    void OnAdded(engine::Engine& engine) override { engine_ = &engine; }
    void OnInput() override {
        if (asked_) return;
        asked_ = true;
        engine_->GetModule<PublisherServices>()->ShowRewardedVideo("GiveHint");
    }

private:
    engine::Engine* engine_ = nullptr;
    bool asked_ = false;
};

TEST_F(PublisherServicesTest, ARequestMadeInAFrameIsAnsweredInTheNextOne) {
    engine::TypeRegistry::Instance().Add<AsksInUpdate>("AsksInUpdate");
    World().CreateGameObject("Asker")->AddComponent<AsksInUpdate>();
    Step();
    // Read after the step, so it is the number of the frame whose update made the request.
    const long long requestFrame = Eng().time().FrameCount();
    EXPECT_TRUE(received_.empty());
    Step(3);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].frame, requestFrame + 1);

    engine::Engine other;
    // Added ahead of the publisher module so that its input phase runs first. The request is then
    // already waiting when the publisher's phase of the same frame begins, which is the case where
    // an answer could come too early.
    other.AddModule(std::make_unique<AsksInInput>());
    auto& services = other.AddModule(std::make_unique<PublisherServices>());
    std::vector<long long> answeredIn;
    (void)services.events().Subscribe(PublisherServices::kRewardedResultEvent,
                                      [&](std::string_view, const ServiceEvent&) {
                                          answeredIn.push_back(other.time().FrameCount());
                                      });
    other.Frame(kFrame);
    // The publisher's input phase has run after the request by now, yet the request must be left
    // for the next frame.
    EXPECT_TRUE(answeredIn.empty());
    other.Frame(kFrame);
    other.Frame(kFrame);
    // The request is made in frame 1 and answered in frame 2; frame 3 is run to show that no
    // second answer follows.
    EXPECT_EQ(answeredIn, (std::vector<long long>{2}));
}

TEST_F(PublisherServicesTest, ARequestMadeWhileAnsweringWaitsForALaterFrame) {
    (void)services_->events().Subscribe(PublisherServices::kRewardedResultEvent,
                                        [this](std::string_view, const ServiceEvent& event) {
                                            // Asks again only for "relife". Reacting to the
                                            // "GiveHint" answer as well would start a new request
                                            // with every answer and the chain would not end.
                                            if (event.argument == "relife") services_->ShowRewardedVideo("GiveHint");
                                        });
    services_->ShowRewardedVideo("relife");
    Step(4);
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0].event.argument, "relife");
    EXPECT_EQ(received_[1].event.argument, "GiveHint");
    // The nested request gets a frame of its own; it is not drained in the pass that was
    // publishing the first answer.
    EXPECT_EQ(received_[1].frame, received_[0].frame + 1);
}

TEST_F(PublisherServicesTest, TheDelayRunsOnRealTimeWhileTheGameIsFrozen) {
    services_->SetRewardedDelaySeconds(0.5f);
    Eng().time().SetTimeScale(0.0f);
    // With nothing pending there is no countdown at all, which is different from a countdown of
    // zero.
    EXPECT_FALSE(services_->SecondsUntilNextRewardedAnswer());
    services_->ShowRewardedVideo("GiveHint");
    EXPECT_NEAR(*services_->SecondsUntilNextRewardedAnswer(), 0.5, 1e-6) << "the advert's countdown";
    RunFor(0.4f);
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(services_->PendingRewardedCount(), 1u);
    // 0.4 of the 0.5 seconds have passed, which leaves 0.1; the tolerance allows for time moving
    // in whole frames.
    EXPECT_NEAR(*services_->SecondsUntilNextRewardedAnswer(), 0.1, 0.02);
    // The total is now 0.6 seconds, past the 0.5 second delay, so the answer must have come.
    RunFor(0.2f);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_FALSE(services_->SecondsUntilNextRewardedAnswer()) << "no countdown once answered";
    // Another second passes to show that an answered request is not answered again.
    RunFor(1.0f);
    EXPECT_EQ(received_.size(), 1u);
}

TEST_F(PublisherServicesTest, UnsubscribedHandlersHearNothing) {
    services_->ShowRewardedVideo("relife");
    // The request is already pending when its listener goes. It is still completed and logged,
    // only without this handler hearing it.
    services_->events().Unsubscribe(token_);
    Step(3);
    EXPECT_TRUE(received_.empty());
    // No answer was chosen in this test, so this also shows that success is the default.
    EXPECT_EQ(log_.Count("rewarded video 'relife' watched"), 1);
}

TEST_F(PublisherServicesTest, PagesOpenTheirFixedAddresses) {
    EXPECT_TRUE(services_->OpenPrivacyPolicy());
    EXPECT_TRUE(services_->OpenCustomerService());
    EXPECT_TRUE(services_->OpenMoreGames());
    EXPECT_TRUE(services_->OpenStorePage());
    EXPECT_TRUE(services_->OpenPage(PublisherPage::Twitter));
    // The fixture was built from the same default settings, so changing a default address does not
    // break this test. The store page is the exception: its address is built from the application
    // id and spelled out here.
    const PublisherSettings defaults;
    EXPECT_EQ(launched_, (std::vector<std::string>{defaults.privacyPolicyAddress, defaults.customerServiceAddress,
                                                   defaults.moreGamesAddress, "appstream://com.hushhouse.game",
                                                   defaults.twitterAddress}));
    EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 0);
}

TEST_F(PublisherServicesTest, AddressesThatAreNotFixedHttpsPagesAreRefused) {
    struct Case {
        PublisherPage page;
        // Damages one setting of an otherwise default set; a lambda without captures converts to
        // this plain function pointer.
        void (*spoil)(PublisherSettings&);
    };
    // The rule for pages is stricter than the one for the address opener, which accepts plain
    // http; here the http page is refused. The store case damages the application id, because the
    // store address is derived from it.
    const Case cases[] = {
        {PublisherPage::PrivacyPolicy, [](PublisherSettings& s) { s.privacyPolicyAddress = "file:///etc/passwd"; }},
        {PublisherPage::CustomerService, [](PublisherSettings& s) { s.customerServiceAddress = "http://plain.example/"; }},
        {PublisherPage::MoreGames, [](PublisherSettings& s) { s.moreGamesAddress = "https://games.example/a b"; }},
        {PublisherPage::Facebook, [](PublisherSettings& s) { s.facebookAddress = ""; }},
        {PublisherPage::Store, [](PublisherSettings& s) { s.applicationId = "com.game; rm -rf"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        PublisherSettings settings;
        c.spoil(settings);
        launched_.clear();
        log_.Clear();
        PublisherServices services(settings, Recorder());
        // The damaged address is reported once when the services are built, before anyone asks for
        // the page.
        EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 1);
        EXPECT_FALSE(services.OpenPage(c.page));
        // The refused call adds its own warning to the one from construction, which makes two.
        EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 2);
        EXPECT_TRUE(launched_.empty());
        // One bad address disables its own page only; the others still open.
        EXPECT_TRUE(services.OpenPage(PublisherPage::Twitter));
    }
}

TEST_F(PublisherServicesTest, FireAndForgetCallsLogOneLineEachAndQuitAsksTheEngine) {
    services_->ShowNativeAd();
    services_->ShowNativeIconAd();
    services_->HideBanner();
    services_->HideLoadingPanel();
    services_->SetOnScreenLogEnabled(false);
    // Five calls were made above, so five lines means each logs once.
    EXPECT_EQ(log_.Lines().size(), 5u);
    EXPECT_FALSE(services_->loadingPanelVisible());
    EXPECT_FALSE(services_->onScreenLogEnabled());
    EXPECT_FALSE(Eng().QuitRequested());
    // Only marks the wish to quit on the engine; the call returns and the test carries on.
    services_->RequestQuit();
    EXPECT_TRUE(Eng().QuitRequested());
}

TEST(PublisherServicesAnswer, ParsesTheRunnerFlagValues) {
    EXPECT_EQ(PublisherServices::ParseRewardedAnswer("success"), RewardedAnswer::Success);
    EXPECT_EQ(PublisherServices::ParseRewardedAnswer("fail"), RewardedAnswer::Fail);
    EXPECT_EQ(PublisherServices::ParseRewardedAnswer("nofill"), RewardedAnswer::NoFill);
    // The values are matched exactly. A capital letter, a hyphen or a trailing space gives no
    // value at all, so a mistyped flag does not silently become one of the answers.
    for (const char* bad : {"", "Success", "no-fill", "fail "}) EXPECT_FALSE(PublisherServices::ParseRewardedAnswer(bad)) << bad;
}

}  // namespace
