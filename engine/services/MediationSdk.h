#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture2D;

// Advert-type texts the SDK's callbacks carry.
struct MediationAdType {
    static constexpr const char* kInterstitial = "INTERSTITIAL";
    static constexpr const char* kVideo = "VIDEO";
    static constexpr const char* kRewarded = "REWARD_AD";
    static constexpr const char* kNative = "NATIVE_AD";
};

// What an advert callback carries.
struct MediationAdEvent {
    std::string adType;  // one of MediationAdType
    std::string tag;     // the placement tag of the request
};

// The reward record of a watched rewarded video.
struct MediationReward {
    std::string tag;
    std::string name = "Reward";
    int value = 1;
    bool rewardValid = true;
    std::string customData;  // the show request's extra data
};

// A loaded native advert: its texts and, once LoadNativePicture answered, its picture.
struct NativeAdvert {
    std::string tag;
    int kind = 0;  // 0 large, 1 medium, 2 small
    std::string title;
    std::string callToAction;
    std::shared_ptr<Texture2D> picture;
    int impressions = 0;
    int clicks = 0;
};

// Local stand-in for the advert mediation SDK. It never reaches the network: every request is
// answered on the main thread in the module's input phase of a later frame, never inside the
// call, following the fill mode (FillFrom names the publisher stand-in's rewarded answer
// "success", "fail" or "nofill"):
//   success  loads are available; a shown advert will-displays, did-displays, (a rewarded one
//            validates its reward) and closes after the display time;
//   fail     loads are available; a shown advert displays and closes without a reward;
//   nofill   loads are not available.
// Showing a kind for a tag that has no loaded advert answers with an error. A show uses up the
// SDK's loaded advert of that kind and tag.
class MediationSdk final : public EngineModule {
public:
    enum class Fill { Success, Fail, NoFill };

    MediationSdk();
    ~MediationSdk() override;

    void OnAdded(Engine& engine) override;
    void OnInput() override;

    // Callbacks (on the main thread, in the input phase).
    Event<> onConfigLoaded;
    Event<const MediationAdEvent&> onAdAvailable;
    Event<const MediationAdEvent&> onAdNotAvailable;
    Event<const MediationAdEvent&> onAdWillDisplay;
    Event<const MediationAdEvent&> onAdDidDisplay;
    Event<const MediationAdEvent&> onAdClicked;
    Event<const MediationAdEvent&> onAdClosed;
    Event<const std::string&> onAdError;
    Event<const MediationReward&> onRewardValidated;

    void Initialize();
    [[nodiscard]] bool initialized() const { return initialized_; }

    void LoadInterstitial(const std::string& tag) { Load(MediationAdType::kInterstitial, tag); }
    void LoadVideo(const std::string& tag) { Load(MediationAdType::kVideo, tag); }
    void LoadRewardedVideo(const std::string& tag) { Load(MediationAdType::kRewarded, tag); }
    void ShowInterstitial(const std::string& tag) { Show(MediationAdType::kInterstitial, tag, {}); }
    void ShowVideo(const std::string& tag) { Show(MediationAdType::kVideo, tag, {}); }
    void ShowRewardVideo(const std::string& tag, const std::string& customData) {
        Show(MediationAdType::kRewarded, tag, customData);
    }
    // The SDK holds a loaded advert of that type for the tag.
    [[nodiscard]] bool IsLoaded(std::string_view adType, std::string_view tag) const;

    // Native adverts: load for a tag and size kind (0 large, 1 medium, 2 small), fetch the loaded
    // one (null when none), load its picture (DONE gets the advert in a later frame; the picture
    // stays null under no fill), and report an impression or a click.
    void LoadNativeAdvert(const std::string& tag, int kind);
    [[nodiscard]] std::shared_ptr<NativeAdvert> GetNativeAdvert(int kind, const std::string& tag) const;
    void LoadNativePicture(const std::shared_ptr<NativeAdvert>& advert, std::function<void(NativeAdvert&)> done);
    void SendNativeImpression(NativeAdvert& advert);
    void SendNativeClick(NativeAdvert& advert);

    // "success", "fail" or "nofill" (anything else keeps the mode).
    void FillFrom(std::string_view answerName);
    void SetFill(Fill fill) { fill_ = fill; }
    [[nodiscard]] Fill fill() const { return fill_; }
    // Real seconds a shown advert stays before it closes (negative counts as 0).
    void SetDisplaySeconds(float seconds) { displaySeconds_ = seconds < 0.0f ? 0.0f : seconds; }
    // Answers still to come.
    [[nodiscard]] std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        long long frame = 0;  // answered in a frame after this one
        double due = 0.0;     // and not before this real time
        std::function<void()> deliver;
    };

    void Load(const char* adType, const std::string& tag);
    void Show(const char* adType, const std::string& tag, const std::string& customData);
    void Queue(std::function<void()> deliver, double afterSeconds = 0.0);
    [[nodiscard]] Fill CurrentFill() const;
    void Answer(Event<const MediationAdEvent&>& event, const char* what, const MediationAdEvent& ad);

    Engine* engine_ = nullptr;
    Fill fill_ = Fill::Success;
    bool fillFollowsPublisher_ = true;
    float displaySeconds_ = 0.0f;
    bool initialized_ = false;
    std::vector<Pending> pending_;
    std::map<std::pair<std::string, std::string>, int> loaded_;  // (type, tag) -> adverts held
    std::map<std::pair<std::string, int>, std::shared_ptr<NativeAdvert>> native_;  // (tag, kind)
};

}  // namespace engine
