#pragma once

#include "game/ads/AdTypes.h"
#include "game/ads/TapdaqGAEvents.h"
#include "game/core/SingeltonBase.h"

#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class MediationSdk;
struct MediationAdEvent;
struct MediationReward;
struct NativeAdvert;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The game's wrapper around the advert mediation SDK (the engine's MediationSdk module). One
// placement tag per advert kind; interstitials, videos and rewarded videos are loaded and shown
// only when loaded (a show request always uses the load up, and a shown advert freezes the game
// until the SDK closes it); cross-promotion adverts (native adverts drawn into a UI image) load
// and show in two families and two sizes, with a fallback image. Every step is reported as a
// design event (TapdaqGAHelper) and as a log line beginning "QV >> ". The SDK's callbacks are
// followed while the component is enabled.
//
// No level flow starts it: the adverts a player sees come from the publisher layer.
class TapdaqManager final : public SingeltonBase<TapdaqManager> {
public:
    static void Reflect(engine::TypeBuilder<TapdaqManager>& type);

    using ReadyListener = std::function<void()>;
    // (true for the category family, the size that loaded).
    using AvailableListener = std::function<void(bool category, AdSizes size)>;
    using RewardListener = std::function<void(const engine::MediationReward& reward)>;

    std::string interstitialTag = "iadvert";
    std::string videoTag = "vadvert";
    std::string rewardeVideoTag = "radvert";
    std::string CrossPromotionTagOverall = "overall";
    std::string CrossPromotionTagCategory = "category";
    AdSizes CPLoadingSize = AdSizes::Small;
    bool IsInterstitialAdLoaded = false;
    bool IsVideoAdLoaded = false;
    bool IsRewardedAdLoaded = false;
    engine::Sprite DefaultCPImageLarge;
    std::string DefaultCPURL;
    // The level the finders read, when the game sets it.
    std::function<int()> CurrentLevel;

    // Shared by every instance.
    static std::shared_ptr<engine::NativeAdvert> nativeAdOverall;
    static std::shared_ptr<engine::NativeAdvert> nativeAdCategory;
    static engine::Sprite OverallSpriteSmall;
    static engine::Sprite CategorySpriteSmall;
    static engine::Sprite OverallSpriteLarge;
    static engine::Sprite CategorySpriteLarge;
    static ReadyListener NotifyTapdaqReady;
    static AvailableListener NotifyAdAvailable;
    static RewardListener NotifyReward;

    void OnEnable() override;
    void OnDisable() override;

    void InitTapdaq(AvailableListener _Delegate, ReadyListener _Ready);
    void LoadAd(AdTypes AdType);
    void ShowInterstitial();
    void ShowVideo();
    void ShowRewardedVideo(RewardListener _delegate);
    [[nodiscard]] bool IsRewardedAdReady();

    [[nodiscard]] bool IsCPLoaded(AdTypes type, AdSizes size) const;
    void LoadCrossPromotion(AdTypes AdType, AdSizes CPSize);
    void ShowCrosspromotionAd(engine::Image* TargetImage, AdTypes TargetType, AdSizes TargetSize);
    // "GetItNow" or "Cancel" on the shown cross-promotion of ADTYPE's family.
    void CrosspromotionAction(const std::string& action, AdTypes adType);

    // SDK callbacks.
    void OnConfigLoaded();
    void OnAdAvailable(const engine::MediationAdEvent& e);
    void OnAdNotAvailable(const engine::MediationAdEvent& e);
    void OnAdWillDisplay(const engine::MediationAdEvent& e);
    void OnAdDidDisplay(const engine::MediationAdEvent& e);
    void OnAdError(const std::string& message);
    void OnRewardVideoValidated(const engine::MediationReward& reward);
    void OnAdClicked(const engine::MediationAdEvent& e);
    void OnAdClosed(const engine::MediationAdEvent& e);

private:
    enum class Kind { Interstitial, Video, Rewarded, None };
    [[nodiscard]] static Kind KindOf(const std::string& adType);
    [[nodiscard]] static TapdaqGAEvents KindEvent(Kind kind, TapdaqGAEvents interstitial, TapdaqGAEvents video,
                                                  TapdaqGAEvents rewarded);
    [[nodiscard]] bool* LoadedFlag(Kind kind);
    [[nodiscard]] engine::MediationSdk* Sdk() const;
    void Load(Kind kind);
    void Show(Kind kind);
    // The native advert of a family arrived: fetch it and load its picture.
    void FetchNative(bool category, const std::string& tag);
    void CacheCPImage(bool category);
    void ShowCachedImage(engine::Image* target, bool category, AdSizes size);

    bool subscribed_ = false;
};

}  // namespace game
