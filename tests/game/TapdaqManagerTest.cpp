/*
 * Runs the advert manager against engine service modules and judges it largely by the log lines it
 * writes. SetUp adds the publisher, mediation and host-bridge modules before the manager. A
 * request goes out at once but its answer comes back on a later frame, so the tests step between
 * asking and checking. For full-screen adverts a load sets a flag, a show uses it up, and the
 * close puts the time scale back to 1. Cross-promotion adverts instead fill an image and have a
 * fallback picture and link. The last tests cover small scene components and calls by name between
 * the game and its host.
 */
#include "game/GameTypes.h"
#include "game/ads/ADManager.h"
#include "game/ads/OffersPanel.h"
#include "game/ads/ShowTapdaq.h"
#include "game/ads/TapdaqCaller.h"
#include "game/ads/TapdaqGAHelper.h"
#include "game/ads/TapdaqManager.h"
#include "game/core/Constant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/HostBridge.h"
#include "engine/services/MediationSdk.h"
#include "engine/services/PublisherServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::AdSizes;
using game::AdTypes;
using game::TapdaqGAEvents;
using game::TapdaqGAHelper;
using game::TapdaqManager;

TEST(TapdaqGAHelper, EventTextsAndTheThreeWithoutText) {
    const std::pair<TapdaqGAEvents, const char*> cases[] = {
        {TapdaqGAEvents::CPCategoryShow_D, "Tapdaq:Category:Show_D"},
        {TapdaqGAEvents::CPOverallShow_D, "Tapdaq:Overall:Show_D"},
        {TapdaqGAEvents::Initializing, "Tapdaq:Init"},
        {TapdaqGAEvents::Initialized, "Tapdaq:Initialized"},
        {TapdaqGAEvents::LoadInterstitialAd, "Tapdaq:iAd:Request"},
        {TapdaqGAEvents::LoadRewardedAd, "Tapdaq:rAd:Request"},
        {TapdaqGAEvents::VideoAdLoaded, "Tapdaq:vAd:Loaded"},
        {TapdaqGAEvents::ShowRewardedAd, "Tapdaq:rAd:ShowCall"},
        {TapdaqGAEvents::InterstitialAdWillDisplay, "Tapdaq:iAd:WillDisplay"},
        {TapdaqGAEvents::RewardedAdDisplayed, "Tapdaq:rAd:Displayed"},
        {TapdaqGAEvents::VideoAdNoInventory, "Tapdaq:vAd:NoInventory"},
        {TapdaqGAEvents::LoadCPOverall, "Tapdaq:Overall:Request"},
        {TapdaqGAEvents::LoadCPCategory, "Tapdaq:Category:Request"},
        {TapdaqGAEvents::CPCategoryNoInventory, "Tapdaq:Category:NoInventory"},
        {TapdaqGAEvents::CPOverallNoInventory, "Tapdaq:Overall:NoInventory"},
        {TapdaqGAEvents::CPCategoryShow, "Tapdaq:Category:ShowCall"},
        {TapdaqGAEvents::CPCategoryClose, "Tapdaq:Category:Close"},
        {TapdaqGAEvents::CPOverallClick, "Tapdaq:Overall:Click"},
        {TapdaqGAEvents::CPOverallClose, "Tapdaq:Overall:Close"},
    };
    engine::LogCapture log;
    for (const auto& [event, text] : cases) {
        EXPECT_EQ(TapdaqGAHelper::Text(event), text) << static_cast<int>(event);
        TapdaqGAHelper::Log(event);
        // Reading the last line works because nothing else logs between Log and this check.
        EXPECT_EQ(log.Lines().back().text, std::string("event Is:: ") + text);
    }
    const std::size_t before = log.Lines().size();
    for (TapdaqGAEvents event : {TapdaqGAEvents::AdClicked, TapdaqGAEvents::AdClosed, TapdaqGAEvents::AdError}) {
        EXPECT_TRUE(TapdaqGAHelper::Text(event).empty());
        TapdaqGAHelper::Log(event);
    }
    EXPECT_EQ(log.Lines().size(), before) << "events without a text write nothing";
}

class TapdaqManagerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        publisher_ = &Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [this](const std::vector<std::string>& args) {
                // Nothing is really opened: the last argument, which holds the link, is kept so
                // that tests can compare it.
                opened_.push_back(args.back());
                return true;
            }));
        sdk_ = &Eng().AddModule(std::make_unique<engine::MediationSdk>());
        bridge_ = &Eng().AddModule(std::make_unique<engine::HostBridge>());
        manager_ = World().CreateGameObject("TapdaqManager")->AddComponent<TapdaqManager>();
        Step();
    }
    // Compares whole lines and searches everything captured so far. Once a line has appeared this
    // stays true for the rest of the test, so a check that something was not logged must come
    // before its first appearance, and repeats need Count.
    bool Logged(const std::string& text) const {
        for (const auto& line : log_.Lines())
            if (line.text == text) return true;
        return false;
    }
    int Count(const std::string& text) const {
        int n = 0;
        // Each comparison adds 1 when the line matches and 0 when it does not.
        for (const auto& line : log_.Lines()) n += line.text == text;
        return n;
    }

    engine::PublisherServices* publisher_ = nullptr;
    engine::MediationSdk* sdk_ = nullptr;
    engine::HostBridge* bridge_ = nullptr;
    TapdaqManager* manager_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(TapdaqManagerTest, InitialisesAndCallsTheReadyListener) {
    int ready = 0;
    manager_->InitTapdaq({}, [&ready] { ++ready; });
    EXPECT_TRUE(Logged("QV >> Initialize Tapdaq"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Init"));
    // The listener is not called from inside InitTapdaq, so a caller cannot treat the manager as
    // ready when the call returns.
    EXPECT_EQ(ready, 0);
    Step();
    EXPECT_TRUE(Logged("QV >> Tapdaq Initialized"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Initialized"));
    EXPECT_EQ(ready, 1);
}

TEST_F(TapdaqManagerTest, LoadsOnceAndALoadFailureLeavesNothingLoaded) {
    manager_->LoadAd(AdTypes::Interstitial);
    manager_->LoadAd(AdTypes::Interstitial);  // not loaded yet: asks again
    EXPECT_EQ(Count("event Is:: Tapdaq:iAd:Request"), 2);
    Step();
    EXPECT_TRUE(manager_->IsInterstitialAdLoaded);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:iAd:Loaded"));
    // Taken after the step that answered the earlier requests, so a further request to the SDK
    // would change the number.
    const std::size_t pending = sdk_->PendingCount();
    manager_->LoadAd(AdTypes::Interstitial);
    EXPECT_TRUE(Logged("Interstitial Ad is Ready. Call Show"));
    EXPECT_EQ(Count("event Is:: Tapdaq:iAd:Request"), 2);
    EXPECT_EQ(sdk_->PendingCount(), pending) << "a loaded kind asks the SDK nothing";

    manager_->LoadAd(AdTypes::CPOverAll);  // not a full-screen kind: nothing
    EXPECT_FALSE(Logged("QV >> LoadVideo"));

    // The publisher's rewarded answer also decides the load of the Video kind: with NoFill the
    // load ends in the no-inventory event and the flag stays false.
    publisher_->SetRewardedAnswer(engine::RewardedAnswer::NoFill);
    manager_->LoadAd(AdTypes::Video);
    Step();
    EXPECT_TRUE(Logged("QV >> On Ad Not Available: vadvert[VIDEO]"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:vAd:NoInventory"));
    EXPECT_FALSE(manager_->IsVideoAdLoaded);
}

TEST_F(TapdaqManagerTest, ShowingWithoutALoadedAdvertOnlyLogsAndNeverFreezes) {
    int rewards = 0;
    manager_->ShowRewardedVideo([&rewards](const engine::MediationReward&) { ++rewards; });
    EXPECT_TRUE(Logged("QV >> ShowRewardedVideo: False"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:rAd:ShowCall"));
    EXPECT_TRUE(Logged("QV >> Rewarded Video With Tag:radvert Not Ready"));
    // Freezing here would stop the game for good, since without an advert on screen no close would
    // come to set the time scale back.
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);
    manager_->ShowInterstitial();
    EXPECT_TRUE(Logged("QV >> ShowInterstitial: False"));
    // Three frames give a stray callback time to arrive before the reward count and the SDK's
    // queue are checked.
    Step(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(sdk_->PendingCount(), 0u);
}

TEST_F(TapdaqManagerTest, ARewardedVideoFreezesTheGameAndPaysItsRewardOnce) {
    manager_->LoadAd(AdTypes::Rewarded);
    Step();
    ASSERT_TRUE(manager_->IsRewardedAdReady());
    EXPECT_TRUE(Logged("QV >> isRewardedAdready : True"));
    int rewards = 0;
    manager_->ShowRewardedVideo([&rewards](const engine::MediationReward&) { ++rewards; });
    EXPECT_TRUE(Logged("QV >> ShowRewardedVideo: True"));
    EXPECT_FALSE(manager_->IsRewardedAdLoaded) << "a show uses the load up";
    // The freeze happens within the show call itself, before another frame can run the game under
    // the advert.
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 0.0f);
    // These frames carry the show from its display through the reward to the close. They run with
    // the time scale at 0, so the callbacks cannot depend on scaled time; if they did, the game
    // would never unfreeze.
    Step(3);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:rAd:WillDisplay"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:rAd:Displayed"));
    EXPECT_TRUE(Logged("QV >> OnRewardVideoValidated"));
    EXPECT_TRUE(Logged("QV >> On Ad Closed"));
    EXPECT_EQ(rewards, 1);
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);

    // A second show right after: the flag reads False, nothing is shown, no second reward.
    manager_->ShowRewardedVideo([&rewards](const engine::MediationReward&) { ++rewards; });
    EXPECT_EQ(Count("QV >> ShowRewardedVideo: False"), 1);
    Step(3);
    EXPECT_EQ(rewards, 1);

    // A video shown while a pause screen froze the game: the close still sets the time scale to 1.
    publisher_->SetRewardedAnswer(engine::RewardedAnswer::Fail);
    // With Fail, unlike NoFill, the load still succeeds: the video is shown and closed below.
    manager_->LoadAd(AdTypes::Video);
    Step();
    // With frames of 1/60 s, 0.1 s is six frames. After three the video must still be showing, and
    // after nine it must have closed, although the time scale is 0 for most of them.
    sdk_->SetDisplaySeconds(0.1f);
    manager_->ShowVideo();
    Step();
    Eng().time().SetTimeScale(0.0f);  // a pause screen opens over the advert
    Step(2);
    EXPECT_EQ(Count("QV >> On Ad Closed"), 1) << "the video is still showing";
    Step(6);
    EXPECT_EQ(Count("QV >> On Ad Closed"), 2);
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(TapdaqManagerTest, CallbacksStopWhileDisabled) {
    manager_->SetEnabled(false);
    manager_->LoadAd(AdTypes::Video);
    Step();
    // The frame that would have brought the answer has passed while the manager was disabled, so
    // the flag stays false and the test loads again after enabling it.
    EXPECT_FALSE(manager_->IsVideoAdLoaded);
    manager_->SetEnabled(true);
    manager_->LoadAd(AdTypes::Video);
    Step();
    EXPECT_TRUE(manager_->IsVideoAdLoaded);
}

TEST_F(TapdaqManagerTest, CrossPromotionLoadsSmallAndLargeButNeverMedium) {
    std::vector<std::pair<bool, AdSizes>> available;
    // This time the first listener is the one under test. It receives whether the advert is of the
    // category kind, and its size.
    manager_->InitTapdaq([&available](bool category, AdSizes size) { available.emplace_back(category, size); }, {});
    Step();
    manager_->LoadCrossPromotion(AdTypes::CPCategory, AdSizes::Medium);
    EXPECT_TRUE(Logged("QV >> Load CP Type: CPCategory Size:Medium"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Category:Request"));
    Step(3);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Category:Loaded"));
    // A medium advert gets as far as the Loaded event and the listener, yet does not count as
    // loaded. Callers should therefore ask IsCPLoaded before showing one and not rely on the
    // callback.
    EXPECT_FALSE(manager_->IsCPLoaded(AdTypes::CPCategory, AdSizes::Medium));

    manager_->LoadCrossPromotion(AdTypes::CPOverAll, AdSizes::Large);
    Step(3);
    EXPECT_TRUE(Logged("QV >> On Ad Available: Texture Loaded"));
    EXPECT_TRUE(manager_->IsCPLoaded(AdTypes::CPOverAll, AdSizes::Large));
    // Loaded adverts are tracked by kind and size together, so a large one does not answer for a
    // small one. Video is not a cross-promotion kind and reads as not loaded.
    EXPECT_FALSE(manager_->IsCPLoaded(AdTypes::CPOverAll, AdSizes::Small));
    EXPECT_FALSE(manager_->IsCPLoaded(AdTypes::Video, AdSizes::Large));
    // Each advert is reported once, in load order: true stands for the category kind and false for
    // the overall kind.
    EXPECT_EQ(available, (std::vector<std::pair<bool, AdSizes>>{{true, AdSizes::Medium}, {false, AdSizes::Large}}));
    manager_->LoadCrossPromotion(AdTypes::CPOverAll, AdSizes::Large);
    EXPECT_TRUE(Logged("QV >> CP Already Loaded"));

    engine::Image* target = World().CreateGameObject("CP")->AddComponent<engine::Image>();
    manager_->ShowCrosspromotionAd(target, AdTypes::CPOverAll, AdSizes::Large);
    EXPECT_EQ(target->sprite, TapdaqManager::OverallSpriteLarge);
    EXPECT_TRUE(Logged("QV >> Show CP Overall Large"));
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Overall:ShowCall"));
    // Showing counts an impression on the advert itself, and the action below counts a click on
    // it.
    EXPECT_EQ(TapdaqManager::nativeAdOverall->impressions, 1);
    manager_->CrosspromotionAction("GetItNow", AdTypes::CPOverAll);
    EXPECT_EQ(TapdaqManager::nativeAdOverall->clicks, 1);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Overall:Click"));
    // A click on a loaded advert is left to the advert. The publisher's link opener is used only
    // for the fallback link, as the next test shows.
    EXPECT_TRUE(opened_.empty());
}

TEST_F(TapdaqManagerTest, TheFallbackImageShowsForALargeCrossPromotionAndOpensItsLink) {
    engine::Image* target = World().CreateGameObject("CP")->AddComponent<engine::Image>();
    // No advert was loaded and no fallback image is set, so both messages appear and there is
    // nothing to put on the target.
    manager_->ShowCrosspromotionAd(target, AdTypes::CPCategory, AdSizes::Large);
    EXPECT_TRUE(Logged("QV >> Cp Not Laoded. Showing Default CP"));
    EXPECT_TRUE(Logged("QV >> Could not show Default CP. Image is Probably No Setup"));

    manager_->DefaultCPImageLarge = engine::Sprite::Named("ui/cp-default");
    manager_->DefaultCPURL = "https://hushhouse.example/more";
    // The image set above is for the large size, so a small request still ends in the second
    // message, bringing its count to 2.
    manager_->ShowCrosspromotionAd(target, AdTypes::CPCategory, AdSizes::Small);
    EXPECT_EQ(Count("QV >> Could not show Default CP. Image is Probably No Setup"), 2) << "the fallback is large only";
    manager_->ShowCrosspromotionAd(target, AdTypes::CPCategory, AdSizes::Large);
    EXPECT_EQ(target->sprite.name, "ui/cp-default");
    // The fallback has its own show event, ending in Show_D where a loaded advert logs ShowCall,
    // so the two can be told apart in the log.
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Category:Show_D"));

    // Of the button names used here only "Cancel" and "GetItNow" have an effect. An unknown name
    // and an empty one are ignored, which must be checked before "Cancel" writes the Close line.
    manager_->CrosspromotionAction("Later", AdTypes::CPCategory);
    manager_->CrosspromotionAction("", AdTypes::CPCategory);
    EXPECT_FALSE(Logged("event Is:: Tapdaq:Category:Close"));
    manager_->CrosspromotionAction("Cancel", AdTypes::CPCategory);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Category:Close"));
    manager_->CrosspromotionAction("GetItNow", AdTypes::CPCategory);
    EXPECT_TRUE(Logged("event Is:: Tapdaq:Category:Click"));
    EXPECT_EQ(opened_, std::vector<std::string>{"https://hushhouse.example/more"});

    // Same button with a link that is not https: the opener must not be called again, so the list
    // keeps its single entry.
    manager_->DefaultCPURL = "file:///etc/passwd";
    manager_->CrosspromotionAction("GetItNow", AdTypes::CPCategory);
    EXPECT_EQ(opened_.size(), 1u) << "only https links open";
}

TEST_F(TapdaqManagerTest, AnSdkErrorIsAnErrorLine) {
    allowErrors_ = true;
    manager_->LoadAd(AdTypes::Interstitial);
    Step();
    // Goes to the SDK directly, past the manager, with a tag for which nothing was loaded. The
    // manager still hears of the error through its callbacks and logs it.
    sdk_->ShowInterstitial("elsewhere");
    Step();
    bool found = false;
    // Only the start of the line is compared, because the rest is the SDK's own message. The level
    // must be Error as well.
    for (const auto& line : log_.Lines())
        found |= line.level == engine::LogLevel::Error && line.text.rfind("QV >> On Ad Error: ", 0) == 0;
    EXPECT_TRUE(found);
}

TEST_F(TapdaqManagerTest, FindersAndTheOffersPanel) {
    World().CreateGameObject("Caller")->AddComponent<game::TapdaqCaller>();
    // Set before the ShowTapdaq object exists, because that component takes its level from the
    // manager by the end of its first frame.
    manager_->CurrentLevel = [] { return 7; };
    auto* show = World().CreateGameObject("Show")->AddComponent<game::ShowTapdaq>();
    Step();
    EXPECT_EQ(game::Constant::playIteration, 1);
    EXPECT_EQ(show->currLevel, 7);
    show->PHGone();
    EXPECT_TRUE(Logged("TAPDAQ:PHGONE"));

    std::vector<std::string> built;
    // The builder only records the name it is asked for and answers true, so the test needs no
    // real scene content.
    Eng().SetSceneBuilder([&built](const std::string& name, engine::Scene&) {
        built.push_back(name);
        return true;
    });
    Eng().SetSceneList({"Splash", "Menu", "GamePlay"});
    World().CreateGameObject("Offers")->AddComponent<game::OffersPanel>()->LoadLevel();
    // The scene change is carried out by this frame, so the record is read after it.
    Step();
    EXPECT_EQ(built, std::vector<std::string>{"GamePlay"});
}

TEST_F(TapdaqManagerTest, TheHostAndTheGameCallEachOtherByName) {
    std::vector<std::string> hostCalls;
    bridge_->RegisterHostMethod("showInterstitial", [&hostCalls] { hostCalls.push_back("showInterstitial"); });
    game::ADManager* ads = game::ADManager::Instance(World());
    ads->ShowAD("showInterstitial");
    ads->ShowAD("noSuchMethod");  // caught on the road, nothing escapes
    // The log cannot tell the two calls apart, since both names are written to it. Only this list
    // shows which one reached a host method.
    EXPECT_EQ(hostCalls, std::vector<std::string>{"showInterstitial"});
    EXPECT_TRUE(Logged("showInterstitial"));
    EXPECT_TRUE(Logged("noSuchMethod"));

    // The other direction: the host calls a game method by name, and true means that the call was
    // taken.
    EXPECT_TRUE(bridge_->CallGame("ShowYS", {}));
    EXPECT_TRUE(bridge_->CallGame("ShowVideo", {"relife", "a", "b"}));
    EXPECT_TRUE(bridge_->CallGame("ExitGame", {}));
    EXPECT_TRUE(Logged("原生调用成功"));
    // The first argument, "relife", becomes the start of the line; the other two leave no trace in
    // it.
    EXPECT_TRUE(Logged("relife激励调用成功"));
    EXPECT_TRUE(Logged("退出游戏调用成功"));
    // Asking again for the same scene gives the same object, not a second manager.
    EXPECT_EQ(game::ADManager::Instance(World()), ads);
}

}  // namespace
