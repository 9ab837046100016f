#pragma once

#include "engine/services/PublisherServices.h"

#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// What the game asks of the publisher's service layer, in one place. Every call finds the
// engine's PublisherServices module; without one it logs and does nothing (a rewarded request
// then logs an error, since nothing could ever answer it and the game would stay frozen).
class PublisherAds {
public:
    PublisherAds() = delete;

    // Arguments of rewarded-video requests; the result event carries the same text back.
    static constexpr const char* kRelife = "relife";
    static constexpr const char* kGiveHint = "GiveHint";
    // Id of the rewarded-video result event on the publisher's event bus.
    static constexpr const char* kRewardedResultEventId = engine::PublisherServices::kRewardedResultEvent;

    [[nodiscard]] static engine::PublisherServices* Services(engine::Engine& engine);

    static void ShowNativeAd(engine::Engine& engine);
    static void ShowNativeIconAd(engine::Engine& engine);
    static void HideBanner(engine::Engine& engine);
    // The caller sets the time scale to 0 first; exactly one result event follows in a later frame.
    static void ShowRewardedVideo(engine::Engine& engine, std::string_view argument);
    // Whether a rewarded video could be shown now; false without a publisher module.
    [[nodiscard]] static bool RewardedVideoAvailable(engine::Engine& engine);

    // Subscribes OWNER's METHOD to the rewarded-video result; dropped once OWNER is destroyed.
    // Returns 0 without a publisher module.
    template <class T>
    static engine::EventBus::Token SubscribeRewardedResult(engine::Engine& engine, T* owner,
                                                           void (T::*method)(std::string_view,
                                                                             const engine::ServiceEvent&)) {
        engine::PublisherServices* services = Services(engine);
        if (!services) return 0;
        return services->events().Subscribe(kRewardedResultEventId, owner, method);
    }
    static void UnsubscribeRewardedResult(engine::Engine& engine, engine::EventBus::Token token);

    // True for a rewarded-video result of the request made with ARGUMENT (other events and other
    // requests' results are false).
    [[nodiscard]] static bool IsRewardedResultFor(const engine::ServiceEvent& event, std::string_view argument);

    static void Quit(engine::Engine& engine);
    static void OpenPrivacyPolicy(engine::Engine& engine);
    static void OpenCustomerService(engine::Engine& engine);
    static void OpenMoreGames(engine::Engine& engine);
    static void OpenStorePage(engine::Engine& engine);
    static void OpenPage(engine::Engine& engine, engine::PublisherPage page);

    // Verification layer, when the gameplay scene starts.
    static void HideLoadingPanel(engine::Engine& engine);
    static void SetOnScreenLogEnabled(engine::Engine& engine, bool enabled);
};

}  // namespace game
