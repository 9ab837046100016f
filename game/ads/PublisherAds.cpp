/*
 * Passes the game's requests on to the engine's PublisherServices module, which is looked up anew
 * in every call, so nothing is cached and no order of calls is kept here. The plain requests go
 * through Services, which warns when the module is missing, and the request is then dropped. The
 * rewarded-video calls differ: a show request without a module is an error, while the availability
 * query and the unsubscribe stay silent.
 */
#include "game/ads/PublisherAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

engine::PublisherServices* PublisherAds::Services(engine::Engine& engine) {
    engine::PublisherServices* services = engine.GetModule<engine::PublisherServices>();
    if (!services) engine::Log::Warning("PublisherAds: the engine has no PublisherServices module");
    return services;
}

void PublisherAds::ShowNativeAd(engine::Engine& engine) {
    if (auto* services = Services(engine)) services->ShowNativeAd();
}

void PublisherAds::ShowNativeIconAd(engine::Engine& engine) {
    if (auto* services = Services(engine)) services->ShowNativeIconAd();
}

void PublisherAds::HideBanner(engine::Engine& engine) {
    if (auto* services = Services(engine)) services->HideBanner();
}

bool PublisherAds::RewardedVideoAvailable(engine::Engine& engine) {
    // Looks the module up directly rather than through Services, so polling this without a module
    // gives false and does not fill the log with warnings.
    const auto* services = engine.GetModule<engine::PublisherServices>();
    return services && services->RewardedVideoAvailable();
}

void PublisherAds::ShowRewardedVideo(engine::Engine& engine, std::string_view argument) {
    auto* services = engine.GetModule<engine::PublisherServices>();
    if (!services) {
        engine::Log::Error("PublisherAds: no PublisherServices module; rewarded video '" + std::string(argument) +
                           "' can never be answered");
        return;
    }
    services->ShowRewardedVideo(std::string(argument));
}

void PublisherAds::UnsubscribeRewardedResult(engine::Engine& engine, engine::EventBus::Token token) {
    // 0 is what SubscribeRewardedResult returns without a module, so a caller can hand back
    // whatever token it got.
    if (token == 0) return;
    // Quiet when the module is gone: unsubscribing is part of tearing down.
    if (auto* services = engine.GetModule<engine::PublisherServices>()) services->events().Unsubscribe(token);
}

bool PublisherAds::IsRewardedResultFor(const engine::ServiceEvent& event, std::string_view argument) {
    // Both parts must match, because all rewarded requests share one event id: a result carrying
    // "GiveHint" is false when asked about "relife".
    return event.type == kRewardedResultEventId && event.argument == argument;
}

void PublisherAds::Quit(engine::Engine& engine) {
    if (auto* services = Services(engine)) services->RequestQuit();
}

void PublisherAds::OpenPrivacyPolicy(engine::Engine& engine) { OpenPage(engine, engine::PublisherPage::PrivacyPolicy); }

void PublisherAds::OpenCustomerService(engine::Engine& engine) {
    OpenPage(engine, engine::PublisherPage::CustomerService);
}

void PublisherAds::OpenMoreGames(engine::Engine& engine) { OpenPage(engine, engine::PublisherPage::MoreGames); }

void PublisherAds::OpenStorePage(engine::Engine& engine) { OpenPage(engine, engine::PublisherPage::Store); }

void PublisherAds::OpenPage(engine::Engine& engine, engine::PublisherPage page) {
    if (auto* services = Services(engine)) services->OpenPage(page);
}

void PublisherAds::HideLoadingPanel(engine::Engine& engine) {
    if (auto* services = Services(engine)) services->HideLoadingPanel();
}

void PublisherAds::SetOnScreenLogEnabled(engine::Engine& engine, bool enabled) {
    if (auto* services = Services(engine)) services->SetOnScreenLogEnabled(enabled);
}

}  // namespace game
