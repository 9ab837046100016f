/*
 * Answers publisher requests locally: rewarded videos become delayed bus events, pages go through
 * an address opener, and the other adverts only write a log line. The constructor fills the
 * opener's allow list from the settings, and OpenPage later opens only what that list accepts.
 * ShowRewardedVideo puts a request in pending_, and OnInput takes out the due ones and publishes
 * their results. Both need the clock of engine_, so OnAdded has to come first; a video requested
 * before it is dropped with a log line.
 */
#include "engine/services/PublisherServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kHttps = "https://";

const char* PageName(PublisherPage page) {
    switch (page) {
        case PublisherPage::PrivacyPolicy: return "privacy policy";
        case PublisherPage::CustomerService: return "customer service";
        case PublisherPage::MoreGames: return "more games";
        case PublisherPage::Store: return "store page";
        case PublisherPage::Facebook: return "facebook page";
        case PublisherPage::Twitter: return "twitter page";
    }
    return "page";
}

// The store page is missing here because its address is built from the application identifier and
// needs a different check: empty instead of not https.
constexpr PublisherPage kWebPages[] = {PublisherPage::PrivacyPolicy, PublisherPage::CustomerService,
                                       PublisherPage::MoreGames, PublisherPage::Facebook, PublisherPage::Twitter};

}  // namespace

// An empty launcher selects the opener's own default. settings_ is filled before the body runs,
// which matters because AddressOf reads it.
PublisherServices::PublisherServices(PublisherSettings settings, AddressOpener::Launcher launcher)
    : settings_(std::move(settings)),
      opener_(launcher ? std::make_unique<AddressOpener>(std::move(launcher)) : std::make_unique<AddressOpener>()) {
    // Only these fixed pages ever reach the opener; a setting that is not https stays off the list.
    for (const PublisherPage page : kWebPages) {
        const std::string address = AddressOf(page);
        if (address.rfind(kHttps, 0) != 0) {
            Log::Warning(std::string("publisher services: ") + PageName(page) + " address '" + address +
                         "' is not an https address; the page stays closed");
            continue;
        }
        opener_->Allow(address);
    }
    const std::string store = AddressOf(PublisherPage::Store);
    if (store.empty()) {
        Log::Warning("publisher services: application identifier '" + settings_.applicationId +
                     "' is not a reverse-domain name; the store page stays closed");
    } else {
        opener_->Allow(store);
    }
}

PublisherServices::~PublisherServices() = default;

void PublisherServices::OnAdded(Engine& engine) { engine_ = &engine; }

void PublisherServices::OnInput() {
    if (pending_.empty() || !engine_) return;
    const long long frame = engine_->time().FrameCount();
    const double now = engine_->time().UnscaledNow();
    // Take the due answers out first: a handler may ask for another video, which must wait for a
    // later frame.
    std::vector<PendingRewarded> due;
    // A request leaves pending_ only when both conditions hold. With delay 0, one made in frame 10
    // is held back in frame 10 and answered in frame 11; with delay 0.5 made at real time 20.0 it
    // also waits until 20.5.
    std::erase_if(pending_, [&](PendingRewarded& request) {
        if (request.requestFrame >= frame || request.dueRealTime > now) return false;
        due.push_back(std::move(request));
        return true;
    });
    for (const PendingRewarded& request : due) {
        // Subscribers see only the flag, so Fail and NoFill look the same to them; the difference
        // shows in the log alone.
        ServiceEvent event{kRewardedResultEvent, request.argument, request.answer == RewardedAnswer::Success};
        switch (request.answer) {
            case RewardedAnswer::Success:
                Log::Info("publisher services: rewarded video '" + request.argument + "' watched");
                break;
            case RewardedAnswer::Fail:
                Log::Info("publisher services: rewarded video '" + request.argument + "' failed");
                break;
            case RewardedAnswer::NoFill:
                Log::Info("publisher services: rewarded video '" + request.argument + "' had no fill");
                break;
        }
        // Publishing walks the local list, so a handler that calls ShowRewardedVideo can grow
        // pending_ without disturbing this loop.
        events_.Publish(kSenderName, event);
    }
}

bool PublisherServices::OpenWebAddress(std::string_view address) {
    if (address.rfind(kHttps, 0) != 0) {
        Log::Warning("publisher services: '" + std::string(address) + "' is not an https address; not opened");
        return false;
    }
    // An address not yet on the list is added on its first use. Allow has the last word: when it
    // refuses, nothing is opened.
    if (!opener_->IsAllowed(address) && !opener_->Allow(address)) return false;
    Log::Info("publisher services: opening " + std::string(address));
    return opener_->Open(address);
}

void PublisherServices::ShowNativeAd() { Log::Info("publisher services: native advert shown"); }

void PublisherServices::ShowNativeIconAd() { Log::Info("publisher services: native icon advert shown"); }

void PublisherServices::HideBanner() { Log::Info("publisher services: banner advert hidden"); }

std::optional<double> PublisherServices::SecondsUntilNextRewardedAnswer() const {
    if (pending_.empty() || !engine_) return std::nullopt;
    double earliest = pending_.front().dueRealTime;
    // The whole list is searched because the delay can change between requests, so the oldest is
    // not always the first due. With due times 12.0 and 10.5 and the clock at 10.0 the result is
    // 0.5; an overdue request gives 0.
    for (const PendingRewarded& request : pending_) earliest = std::min(earliest, request.dueRealTime);
    return std::max(0.0, earliest - engine_->time().UnscaledNow());
}

// The answer mode and the delay are fixed at the moment of the request, so changing either
// afterwards affects later requests only.
void PublisherServices::ShowRewardedVideo(std::string argument) {
    if (!engine_) {
        Log::Error("publisher services: rewarded video '" + argument +
                   "' requested before the module was added to an engine; it can never be answered");
        return;
    }
    Log::Info("publisher services: rewarded video '" + argument + "' requested");
    pending_.push_back(PendingRewarded{std::move(argument), answer_, engine_->time().FrameCount(),
                                       engine_->time().UnscaledNow() + delaySeconds_});
}

// Matches against the texts of RewardedAnswerName, so the two cannot drift apart. The match is
// exact: "Success" with a capital gives nothing.
std::optional<RewardedAnswer> PublisherServices::ParseRewardedAnswer(std::string_view text) {
    for (const RewardedAnswer answer : {RewardedAnswer::Success, RewardedAnswer::Fail, RewardedAnswer::NoFill})
        if (text == RewardedAnswerName(answer)) return answer;
    return std::nullopt;
}

const char* PublisherServices::RewardedAnswerName(RewardedAnswer answer) {
    switch (answer) {
        case RewardedAnswer::Success: return "success";
        case RewardedAnswer::Fail: return "fail";
        case RewardedAnswer::NoFill: return "nofill";
    }
    return "success";
}

void PublisherServices::RequestQuit() {
    Log::Info("publisher services: quit requested");
    if (!engine_) {
        Log::Warning("publisher services: quit requested before the module was added to an engine");
        return;
    }
    engine_->RequestQuit();
}

// Relies on the allow list made in the constructor: a page whose setting was turned away there is
// refused here too.
bool PublisherServices::OpenPage(PublisherPage page) {
    const std::string address = AddressOf(page);
    if (!opener_->IsAllowed(address)) {
        Log::Warning(std::string("publisher services: ") + PageName(page) + " is not available ('" + address + "')");
        return false;
    }
    Log::Info(std::string("publisher services: opening ") + PageName(page) + " " + address);
    return opener_->Open(address);
}

// One-way: the panel starts visible and nothing in this class shows it again.
void PublisherServices::HideLoadingPanel() {
    loadingPanelVisible_ = false;
    Log::Info("publisher services: loading panel hidden");
}

void PublisherServices::SetOnScreenLogEnabled(bool enabled) {
    onScreenLogEnabled_ = enabled;
    Log::Info(std::string("publisher services: on-screen log ") + (enabled ? "on" : "off"));
}

// The store address is worked out anew on each call. The constructor and OpenPage must get the
// same text for a page, or the allow list would not match.
std::string PublisherServices::AddressOf(PublisherPage page) const {
    switch (page) {
        case PublisherPage::PrivacyPolicy: return settings_.privacyPolicyAddress;
        case PublisherPage::CustomerService: return settings_.customerServiceAddress;
        case PublisherPage::MoreGames: return settings_.moreGamesAddress;
        case PublisherPage::Store: return AddressOpener::StorePageAddress(settings_.applicationId);
        case PublisherPage::Facebook: return settings_.facebookAddress;
        case PublisherPage::Twitter: return settings_.twitterAddress;
    }
    return {};
}

}  // namespace engine
