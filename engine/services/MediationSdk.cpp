/*
 * Simulates an advert service inside the process, with painted pictures and answers chosen by a
 * fill setting. Requests put a callback in pending_ through Queue, and OnInput delivers it in a
 * later frame, once its delay has passed. Load marks an advert as loaded, Show uses it up and then
 * reports display, reward and close. Native adverts are kept in native_ by tag and kind, and their
 * picture is a separate request.
 */
#include "engine/services/MediationSdk.h"

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PublisherServices.h"
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kPrefix = "mediation sdk: ";

// Picture sizes of the native kinds: large, medium, small.
constexpr int kPictureWidth[] = {512, 320, 128};
constexpr int kPictureHeight[] = {256, 160, 128};

// Kinds outside 0 to 2 use the nearest one, so the size tables are never read out of range: kind 5
// becomes 2, a 128 by 128 picture.
int ClampKind(int kind) { return std::clamp(kind, 0, 2); }

// A cross-promotion card: a dark blue gradient with a gold frame and a moon.
std::shared_ptr<Texture2D> PaintPicture(int kind) {
    const int w = kPictureWidth[ClampKind(kind)];
    const int h = kPictureHeight[ClampKind(kind)];
    auto texture = Texture2D::Create(w, h, TextureFormat::RGBA32);
    const float moonX = w * 0.75f, moonY = h * 0.65f, moonR = h * 0.16f;
    // The frame scales with the height and is at least 2 pixels: 256 / 32 = 8 for the large
    // picture, 160 / 32 = 5 for the medium and 128 / 32 = 4 for the small.
    const int frame = std::max(2, h / 32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float v = static_cast<float>(y) / static_cast<float>(h);
            Color c{0.05f + 0.10f * v, 0.07f + 0.12f * v, 0.18f + 0.25f * v, 1.0f};
            const float dx = x - moonX, dy = y - moonY;
            if (dx * dx + dy * dy < moonR * moonR) c = Color{0.95f, 0.92f, 0.75f, 1.0f};
            // Tested last, so the frame covers both the gradient and the moon.
            if (x < frame || y < frame || x >= w - frame || y >= h - frame) c = Color{0.95f, 0.75f, 0.25f, 1.0f};
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

MediationSdk::MediationSdk() = default;
MediationSdk::~MediationSdk() = default;

void MediationSdk::OnAdded(Engine& engine) { engine_ = &engine; }

void MediationSdk::OnInput() {
    if (pending_.empty() || !engine_) return;
    const long long frame = engine_->time().FrameCount();
    const double now = engine_->time().UnscaledNow();
    // Due answers are taken out first: a handler may make a request, which waits for a later frame.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        // A request made in this frame waits for a later one even with no delay, so a caller never
        // gets its answer inside its own call.
        if (p.frame >= frame || p.due > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Answers due together run in the order they were requested, not by due time.
    for (const Pending& p : due) p.deliver();
}

void MediationSdk::Queue(std::function<void()> deliver, double afterSeconds) {
    // Without an engine there is no clock to stamp the request with, so it is dropped: its
    // callback never runs and the caller learns of it only from the log.
    if (!engine_) {
        Log::Error(std::string(kPrefix) + "a request before the module was added to an engine can never be answered");
        return;
    }
    pending_.push_back(Pending{engine_->time().FrameCount(), engine_->time().UnscaledNow() + afterSeconds, std::move(deliver)});
}

// A known name fixes the fill and ends following the publisher; an unknown one leaves both as they
// were.
void MediationSdk::FillFrom(std::string_view answerName) {
    if (answerName == "success") fill_ = Fill::Success;
    else if (answerName == "fail") fill_ = Fill::Fail;
    else if (answerName == "nofill") fill_ = Fill::NoFill;
    else return;
    fillFollowsPublisher_ = false;
}

// The publisher's setting counts only while it is followed and its module exists; otherwise the
// stored fill_ applies.
MediationSdk::Fill MediationSdk::CurrentFill() const {
    if (!fillFollowsPublisher_ || !engine_) return fill_;
    const PublisherServices* publisher = engine_->GetModule<PublisherServices>();
    if (!publisher) return fill_;
    switch (publisher->rewardedAnswer()) {
        case RewardedAnswer::Success: return Fill::Success;
        case RewardedAnswer::Fail: return Fill::Fail;
        case RewardedAnswer::NoFill: return Fill::NoFill;
    }
    return fill_;
}

void MediationSdk::Answer(Event<const MediationAdEvent&>& event, const char* what, const MediationAdEvent& ad) {
    Log::Info(std::string(kPrefix) + what + " " + ad.adType + " '" + ad.tag + "'");
    event.Invoke(ad);
}

void MediationSdk::Initialize() {
    Log::Info(std::string(kPrefix) + "initialising");
    Queue([this] {
        initialized_ = true;
        Log::Info(std::string(kPrefix) + "configuration loaded");
        onConfigLoaded.Invoke();
    });
}

bool MediationSdk::IsLoaded(std::string_view adType, std::string_view tag) const {
    const auto it = loaded_.find({std::string(adType), std::string(tag)});
    return it != loaded_.end() && it->second > 0;
}

void MediationSdk::Load(const char* adType, const std::string& tag) {
    Log::Info(std::string(kPrefix) + "load " + adType + " '" + tag + "'");
    // The fill is read at request time and captured, so changing it before the answer arrives does
    // not affect this load.
    const Fill fill = CurrentFill();
    // adType is captured as a bare pointer, so it must stay valid until delivery, as a string
    // literal does.
    Queue([this, adType, tag, fill] {
        const MediationAdEvent ad{adType, tag};
        if (fill == Fill::NoFill) {
            Answer(onAdNotAvailable, "no fill for", ad);
            return;
        }
        // Only NoFill stops a load; with Fail the advert still becomes available and the
        // difference shows in Show. The count is set, not added to, so two loads still allow one
        // show.
        loaded_[{adType, tag}] = 1;
        Answer(onAdAvailable, "available", ad);
    });
}

void MediationSdk::Show(const char* adType, const std::string& tag, const std::string& customData) {
    Log::Info(std::string(kPrefix) + "show " + adType + " '" + tag + "'");
    // Even this failure is answered through the queue, so onAdError is not raised during the call
    // to Show.
    if (!IsLoaded(adType, tag)) {
        const std::string message = std::string("no ") + adType + " advert loaded for tag '" + tag + "'";
        Queue([this, message] {
            Log::Info(std::string(kPrefix) + "error: " + message);
            onAdError.Invoke(message);
        });
        return;
    }
    // Used up at the request, not at display: a second Show before another load has been answered
    // gets the error.
    loaded_[{adType, tag}] = 0;
    const Fill fill = CurrentFill();
    const MediationAdEvent ad{adType, tag};
    // Queued ahead of the close, so the display events come first even if both are due in the same
    // frame.
    Queue([this, ad] {
        Answer(onAdWillDisplay, "will display", ad);
        Answer(onAdDidDisplay, "did display", ad);
    });
    const bool rewarded = ad.adType == MediationAdType::kRewarded;
    Queue([this, ad, rewarded, fill, customData] {
        // The reward is raised before the close, so a handler of onAdClosed can already know
        // whether one was given. With Fail a rewarded advert is displayed and closed without it.
        if (rewarded && fill == Fill::Success) {
            MediationReward reward;
            reward.tag = ad.tag;
            reward.customData = customData;
            Log::Info(std::string(kPrefix) + "reward validated for '" + ad.tag + "'");
            onRewardValidated.Invoke(reward);
        }
        Answer(onAdClosed, "closed", ad);
    }, displaySeconds_);
}

void MediationSdk::LoadNativeAdvert(const std::string& tag, int kind) {
    Log::Info(std::string(kPrefix) + "load " + MediationAdType::kNative + " '" + tag + "' kind " + std::to_string(kind));
    const Fill fill = CurrentFill();
    Queue([this, tag, kind, fill] {
        const MediationAdEvent ad{MediationAdType::kNative, tag};
        if (fill == Fill::NoFill) {
            Answer(onAdNotAvailable, "no fill for", ad);
            return;
        }
        auto advert = std::make_shared<NativeAdvert>();
        advert->tag = tag;
        advert->kind = ClampKind(kind);
        advert->title = "Hush House";
        advert->callToAction = "Get it now";
        // Stored under the clamped kind, which GetNativeAdvert also uses, so a load with kind 5 is
        // found by asking for 5 or 2. A repeated load replaces the entry, while holders of the
        // earlier advert keep theirs.
        native_[{tag, advert->kind}] = advert;
        Answer(onAdAvailable, "available", ad);
    });
}

std::shared_ptr<NativeAdvert> MediationSdk::GetNativeAdvert(int kind, const std::string& tag) const {
    const auto it = native_.find({tag, ClampKind(kind)});
    return it == native_.end() ? nullptr : it->second;
}

void MediationSdk::LoadNativePicture(const std::shared_ptr<NativeAdvert>& advert, std::function<void(NativeAdvert&)> done) {
    // With no advert, nothing is queued and done is not called.
    if (!advert) return;
    const Fill fill = CurrentFill();
    // The captured shared pointer keeps the advert alive until delivery, even if native_ drops it
    // meanwhile.
    Queue([advert, done = std::move(done), fill] {
        // Painted once per advert; a later request reuses the picture. With NoFill a missing
        // picture stays null and done still runs, so the handler has to check it.
        if (fill != Fill::NoFill && !advert->picture) advert->picture = PaintPicture(advert->kind);
        Log::Info(std::string(kPrefix) + "native picture for '" + advert->tag + "' " + (advert->picture ? "loaded" : "missing"));
        if (done) done(*advert);
    });
}

void MediationSdk::SendNativeImpression(NativeAdvert& advert) {
    ++advert.impressions;
    Log::Info(std::string(kPrefix) + "impression of native advert '" + advert.tag + "'");
}

void MediationSdk::SendNativeClick(NativeAdvert& advert) {
    ++advert.clicks;
    Log::Info(std::string(kPrefix) + "click on native advert '" + advert.tag + "'");
}

}  // namespace engine
