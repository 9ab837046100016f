#pragma once

#include "engine/core/EngineModule.h"
#include "engine/services/AddressOpener.h"
#include "engine/services/EventBus.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the stand-in answers rewarded-video requests.
enum class RewardedAnswer {
    Success,  // watched to the end: success true
    Fail,     // closed early or failed: success false
    NoFill    // no advert to show: success false, logged as no fill
};

// Fixed pages the publisher layer can open. Addresses must be https (the store page is built
// from the application identifier); anything else is refused when the module is made.
struct PublisherSettings {
    std::string applicationId = "com.hushhouse.game";
    std::string privacyPolicyAddress = "https://hushhouse.example/privacy-policy";
    std::string customerServiceAddress = "https://hushhouse.example/support";
    std::string moreGamesAddress = "https://hushhouse.example/games";
    std::string facebookAddress = "https://hushhouse.example/social/facebook";
    std::string twitterAddress = "https://hushhouse.example/social/twitter";
};

enum class PublisherPage { PrivacyPolicy, CustomerService, MoreGames, Store, Facebook, Twitter };

// Local stand-in for the publisher's service layer: advert calls, the event bus, the
// verification layer, quitting and the publisher's pages. It outlives scene loads.
//
// Rewarded videos: every request is answered by exactly one event of kRewardedResultEvent on
// events(), carrying the request's argument and the success flag of the answer mode. The answer
// never comes inside the request call: it is published in the module's input phase of a later
// frame, once the rewarded delay of real (unscaled) time has passed; delay 0 means the next
// frame. The module never touches the time scale; callers freeze and unfreeze the game.
class PublisherServices final : public EngineModule {
public:
    static constexpr const char* kRewardedResultEvent = "RewardedVideoResult";
    static constexpr const char* kSenderName = "PublisherServices";

    // LAUNCHER opens pages (tests pass a recorder); empty uses the desktop opener.
    explicit PublisherServices(PublisherSettings settings = {}, AddressOpener::Launcher launcher = {});
    ~PublisherServices() override;

    void OnAdded(Engine& engine) override;
    void OnInput() override;

    [[nodiscard]] EventBus& events() { return events_; }

    // Fire-and-forget adverts: one log line each.
    void ShowNativeAd();
    void ShowNativeIconAd();
    void HideBanner();

    void ShowRewardedVideo(std::string argument);
    void SetRewardedAnswer(RewardedAnswer answer) { answer_ = answer; }
    [[nodiscard]] RewardedAnswer rewardedAnswer() const { return answer_; }
    // Whether a rewarded video could be shown now (false while requests go unfilled).
    [[nodiscard]] bool RewardedVideoAvailable() const { return answer_ != RewardedAnswer::NoFill; }
    // Real seconds from a request to its answer (negative counts as 0).
    void SetRewardedDelaySeconds(float seconds) { delaySeconds_ = seconds < 0.0f ? 0.0f : seconds; }
    [[nodiscard]] float rewardedDelaySeconds() const { return delaySeconds_; }
    // Requests still waiting for their answer (a window shows its advert while any is).
    [[nodiscard]] std::size_t PendingRewardedCount() const { return pending_.size(); }
    // Real seconds until the earliest pending request is answered (0 when it is due), or none.
    [[nodiscard]] std::optional<double> SecondsUntilNextRewardedAnswer() const;
    // "success", "fail", "nofill".
    [[nodiscard]] static std::optional<RewardedAnswer> ParseRewardedAnswer(std::string_view text);
    [[nodiscard]] static const char* RewardedAnswerName(RewardedAnswer answer);

    // Asks the engine to quit at the end of the frame loop.
    void RequestQuit();

    // Opens a fixed page through the address opener; false (logged) when it could not.
    bool OpenPage(PublisherPage page);
    bool OpenPrivacyPolicy() { return OpenPage(PublisherPage::PrivacyPolicy); }
    bool OpenCustomerService() { return OpenPage(PublisherPage::CustomerService); }
    bool OpenMoreGames() { return OpenPage(PublisherPage::MoreGames); }
    bool OpenStorePage() { return OpenPage(PublisherPage::Store); }
    [[nodiscard]] const PublisherSettings& settings() const { return settings_; }
    // Opens a web page named by the game's own content (a link set in a scene): https addresses
    // only, handed to the opener without a shell; anything else is refused with a warning (false).
    bool OpenWebAddress(std::string_view address);

    // Verification layer.
    void HideLoadingPanel();
    void SetOnScreenLogEnabled(bool enabled);
    [[nodiscard]] bool loadingPanelVisible() const { return loadingPanelVisible_; }
    [[nodiscard]] bool onScreenLogEnabled() const { return onScreenLogEnabled_; }

private:
    struct PendingRewarded {
        std::string argument;
        RewardedAnswer answer = RewardedAnswer::Success;
        long long requestFrame = 0;
        double dueRealTime = 0.0;
    };

    [[nodiscard]] std::string AddressOf(PublisherPage page) const;

    PublisherSettings settings_;
    std::unique_ptr<AddressOpener> opener_;
    EventBus events_;
    Engine* engine_ = nullptr;
    std::vector<PendingRewarded> pending_;
    RewardedAnswer answer_ = RewardedAnswer::Success;
    float delaySeconds_ = 0.0f;
    bool loadingPanelVisible_ = true;
    bool onScreenLogEnabled_ = true;
};

}  // namespace engine
