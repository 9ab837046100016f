/*
 * Drives adverts through the engine's MediationSdk module and reports the steps. A full-screen
 * advert runs from LoadAd to OnAdAvailable, which sets the loaded flag of its kind, then to a show
 * call, which freezes game time and uses up the flag, and ends in OnAdClosed, which restarts time.
 * A cross-promotion runs from LoadCrossPromotion through OnAdAvailable, FetchNative and
 * CacheCPImage, after which ShowCrosspromotionAd can draw the cached sprite. The loaded flags
 * belong to one instance, while native adverts, sprites and listeners are static. OnEnable must
 * have subscribed the component before SDK answers can reach it.
 */
#include "game/ads/TapdaqManager.h"

#include "game/ads/TapdaqGAHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/MediationSdk.h"
#include "engine/services/PublisherServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiReflection.h"

namespace game {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

void Info(const std::string& line) { engine::Log::Info("QV >> " + line); }

// The outer lambda is called on the spot, so the reset is registered during static initialization;
// the bool exists only to give that call a place to run.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] {
        TapdaqManager::nativeAdOverall.reset();
        TapdaqManager::nativeAdCategory.reset();
        TapdaqManager::OverallSpriteSmall = {};
        TapdaqManager::CategorySpriteSmall = {};
        TapdaqManager::OverallSpriteLarge = {};
        TapdaqManager::CategorySpriteLarge = {};
        TapdaqManager::NotifyTapdaqReady = {};
        TapdaqManager::NotifyAdAvailable = {};
        TapdaqManager::NotifyReward = {};
    });
    return true;
}();

}  // namespace

// A static added to this group also needs a line in the reset above, or its value would survive a
// reset.
std::shared_ptr<engine::NativeAdvert> TapdaqManager::nativeAdOverall;
std::shared_ptr<engine::NativeAdvert> TapdaqManager::nativeAdCategory;
engine::Sprite TapdaqManager::OverallSpriteSmall;
engine::Sprite TapdaqManager::CategorySpriteSmall;
engine::Sprite TapdaqManager::OverallSpriteLarge;
engine::Sprite TapdaqManager::CategorySpriteLarge;
TapdaqManager::ReadyListener TapdaqManager::NotifyTapdaqReady;
TapdaqManager::AvailableListener TapdaqManager::NotifyAdAvailable;
TapdaqManager::RewardListener TapdaqManager::NotifyReward;

void TapdaqManager::Reflect(engine::TypeBuilder<TapdaqManager>& type) {
    type.Field("interstitialTag", &TapdaqManager::interstitialTag)
        .Field("videoTag", &TapdaqManager::videoTag)
        .Field("rewardeVideoTag", &TapdaqManager::rewardeVideoTag)
        .Field("CrossPromotionTagOverall", &TapdaqManager::CrossPromotionTagOverall)
        .Field("CrossPromotionTagCategory", &TapdaqManager::CrossPromotionTagCategory)
        .Field("CPLoadingSize", &TapdaqManager::CPLoadingSize)
        .Field("DefaultCPImageLarge", &TapdaqManager::DefaultCPImageLarge)
        .Field("DefaultCPURL", &TapdaqManager::DefaultCPURL)
        .Method("ShowInterstitial", &TapdaqManager::ShowInterstitial)
        .Method("ShowVideo", &TapdaqManager::ShowVideo);
}

// Looks the module up on each call and may return null, so callers test the result. OnEnable and
// OnDisable do their own lookup and therefore give no warning.
engine::MediationSdk* TapdaqManager::Sdk() const {
    engine::MediationSdk* sdk = engine().GetModule<engine::MediationSdk>();
    if (!sdk) engine::Log::Warning(Describe() + ": no mediation SDK module; nothing is asked of it");
    return sdk;
}

void TapdaqManager::OnEnable() {
    engine::MediationSdk* sdk = engine().GetModule<engine::MediationSdk>();
    // The flag keeps a repeated enable from adding the handlers a second time. Without a module it
    // stays false, so a later enable tries again.
    if (!sdk || subscribed_) return;
    sdk->onConfigLoaded.Add(this, &TapdaqManager::OnConfigLoaded);
    sdk->onAdAvailable.Add(this, &TapdaqManager::OnAdAvailable);
    sdk->onAdNotAvailable.Add(this, &TapdaqManager::OnAdNotAvailable);
    sdk->onAdWillDisplay.Add(this, &TapdaqManager::OnAdWillDisplay);
    sdk->onAdError.Add(this, &TapdaqManager::OnAdError);
    sdk->onRewardValidated.Add(this, &TapdaqManager::OnRewardVideoValidated);
    sdk->onAdDidDisplay.Add(this, &TapdaqManager::OnAdDidDisplay);
    sdk->onAdClicked.Add(this, &TapdaqManager::OnAdClicked);
    sdk->onAdClosed.Add(this, &TapdaqManager::OnAdClosed);
    subscribed_ = true;
}

void TapdaqManager::OnDisable() {
    engine::MediationSdk* sdk = engine().GetModule<engine::MediationSdk>();
    if (!sdk || !subscribed_) return;
    // These lines mirror the Add calls in OnEnable one for one; a handler added there must be
    // removed here, or the SDK would keep a callback into a disabled component.
    sdk->onConfigLoaded.Remove(this, &TapdaqManager::OnConfigLoaded);
    sdk->onAdAvailable.Remove(this, &TapdaqManager::OnAdAvailable);
    sdk->onAdNotAvailable.Remove(this, &TapdaqManager::OnAdNotAvailable);
    sdk->onAdWillDisplay.Remove(this, &TapdaqManager::OnAdWillDisplay);
    sdk->onAdError.Remove(this, &TapdaqManager::OnAdError);
    sdk->onRewardValidated.Remove(this, &TapdaqManager::OnRewardVideoValidated);
    sdk->onAdDidDisplay.Remove(this, &TapdaqManager::OnAdDidDisplay);
    sdk->onAdClicked.Remove(this, &TapdaqManager::OnAdClicked);
    sdk->onAdClosed.Remove(this, &TapdaqManager::OnAdClosed);
    subscribed_ = false;
}

void TapdaqManager::InitTapdaq(AvailableListener _Delegate, ReadyListener _Ready) {
    Info("Initialize Tapdaq");
    TapdaqGAHelper::Log(TapdaqGAEvents::Initializing);
    // Both listeners are stored before Initialize, so they are in place even if the SDK answers
    // within that call. Being static, they replace those of an earlier call for all instances;
    // either may be empty, as both are tested before use.
    NotifyAdAvailable = std::move(_Delegate);
    NotifyTapdaqReady = std::move(_Ready);
    if (engine::MediationSdk* sdk = Sdk()) sdk->Initialize();
}

void TapdaqManager::OnConfigLoaded() {
    Info("Tapdaq Initialized");
    TapdaqGAHelper::Log(TapdaqGAEvents::Initialized);
    if (NotifyTapdaqReady) NotifyTapdaqReady();
}

// Full-screen adverts.

TapdaqManager::Kind TapdaqManager::KindOf(const std::string& adType) {
    // The match is on the exact text. Native adverts and unknown types end as None, on which the
    // callbacks return early.
    if (adType == engine::MediationAdType::kInterstitial) return Kind::Interstitial;
    if (adType == engine::MediationAdType::kVideo) return Kind::Video;
    if (adType == engine::MediationAdType::kRewarded) return Kind::Rewarded;
    return Kind::None;
}

// Picks the event that fits the kind from three candidates. None would fall into the default and
// be reported as rewarded, so callers rule it out first.
TapdaqGAEvents TapdaqManager::KindEvent(Kind kind, TapdaqGAEvents interstitial, TapdaqGAEvents video,
                                        TapdaqGAEvents rewarded) {
    switch (kind) {
        case Kind::Interstitial: return interstitial;
        case Kind::Video: return video;
        default: return rewarded;
    }
}

// Gives the address of the member so that callers can both read and change it. It is null for
// None, so dereferencing it unchecked needs one of the three real kinds.
bool* TapdaqManager::LoadedFlag(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return &IsInterstitialAdLoaded;
        case Kind::Video: return &IsVideoAdLoaded;
        case Kind::Rewarded: return &IsRewardedAdLoaded;
        case Kind::None: return nullptr;
    }
    return nullptr;
}

void TapdaqManager::LoadAd(AdTypes AdType) {
    switch (AdType) {
        case AdTypes::Video: Load(Kind::Video); break;
        case AdTypes::Interstitial: Load(Kind::Interstitial); break;
        case AdTypes::Rewarded: Load(Kind::Rewarded); break;
        // The cross-promotion types are ignored here; they load through LoadCrossPromotion.
        default: break;
    }
}

// The kind must not be None: it indexes the two line tables, which have entries for 0 to 2, while
// None is 3. The tables follow the order of the Kind enum, so Video, 1, gives "LoadVideo".
void TapdaqManager::Load(Kind kind) {
    static constexpr const char* kLoadLine[] = {"LoadInterstitial", "LoadVideo", "LoadRewardedVideo"};
    static constexpr const char* kReadyLine[] = {"Interstitial Ad is Ready. Call Show", "Video Ad is Ready. Call Show",
                                                 "Rewarded Ad is Ready. Call Show"};
    const int k = static_cast<int>(kind);
    Info(kLoadLine[k]);
    // An advert that is already waiting is not requested again, and no request event is reported
    // for it.
    if (*LoadedFlag(kind)) {
        engine::Log::Info(kReadyLine[k]);
        return;
    }
    // Reported before the module is looked up, so the event counts requests made, including those
    // without an SDK.
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::LoadInterstitialAd, TapdaqGAEvents::LoadVideoAd,
                                  TapdaqGAEvents::LoadRewardedAd));
    engine::MediationSdk* sdk = Sdk();
    if (!sdk) return;
    switch (kind) {
        case Kind::Interstitial: sdk->LoadInterstitial(interstitialTag); break;
        case Kind::Video: sdk->LoadVideo(videoTag); break;
        case Kind::Rewarded: sdk->LoadRewardedVideo(rewardeVideoTag); break;
        case Kind::None: break;
    }
}

void TapdaqManager::ShowInterstitial() { Show(Kind::Interstitial); }

void TapdaqManager::ShowVideo() { Show(Kind::Video); }

void TapdaqManager::ShowRewardedVideo(RewardListener _delegate) {
    Info(std::string("ShowRewardedVideo: ") + Flag(IsRewardedAdLoaded));
    // Stored before Show, so the listener is in place if the SDK answers during the call. It is
    // replaced even when no video is ready, and it stays set after a reward until the next call or
    // a reset.
    NotifyReward = std::move(_delegate);
    Show(Kind::Rewarded);
}

// Shared path of the three show calls; the kind must not be None. With a loaded interstitial, the
// first call shows it and clears the flag; a second call before the next load still reports
// ShowInterstitialAd but neither freezes the game nor reaches the SDK.
void TapdaqManager::Show(Kind kind) {
    bool& loaded = *LoadedFlag(kind);
    if (kind == Kind::Interstitial) Info(std::string("ShowInterstitial: ") + Flag(loaded));
    if (kind == Kind::Video) Info(std::string("ShowVideo: ") + Flag(loaded));
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::ShowInterstitialAd, TapdaqGAEvents::ShowVideoAd,
                                  TapdaqGAEvents::ShowRewardedAd));
    if (loaded) {
        // Time stops before the SDK is asked. In the opposite order, a close reported within the
        // show call would set the scale to 1 first and this line would then leave the game frozen.
        engine().time().SetTimeScale(0.0f);
        if (engine::MediationSdk* sdk = Sdk()) {
            switch (kind) {
                case Kind::Interstitial: sdk->ShowInterstitial(interstitialTag); break;
                case Kind::Video: sdk->ShowVideo(videoTag); break;
                case Kind::Rewarded: sdk->ShowRewardVideo(rewardeVideoTag, ""); break;
                case Kind::None: break;
            }
        }
    } else if (kind == Kind::Rewarded) {
        // The other two kinds reveal a missing load only through the "False" in their line above.
        Info("Rewarded Video With Tag:" + rewardeVideoTag + " Not Ready");
    }
    // A show request always uses the load up, whether or not the SDK then displays it.
    loaded = false;
}

bool TapdaqManager::IsRewardedAdReady() {
    Info(std::string("isRewardedAdready : ") + Flag(IsRewardedAdLoaded));
    return IsRewardedAdLoaded;
}

// SDK callbacks.

void TapdaqManager::OnAdAvailable(const engine::MediationAdEvent& e) {
    Info("On Ad Available: AdType=" + e.adType + ", Tag:" + e.tag);
    // Native adverts have no loaded flag; their tag picks the family, and one with any other tag
    // is ignored after the log line.
    if (e.adType == engine::MediationAdType::kNative) {
        // The two tags must differ. If they were equal, every native advert would count as overall
        // here but as category in OnAdNotAvailable, which tests them in the other order.
        if (e.tag == CrossPromotionTagOverall) FetchNative(false, e.tag);
        else if (e.tag == CrossPromotionTagCategory) FetchNative(true, e.tag);
        return;
    }
    const Kind kind = KindOf(e.adType);
    // None has to leave before the next steps: KindEvent would report it as rewarded, and
    // LoadedFlag would return null.
    if (kind == Kind::None) return;
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::InterstitialAdLoaded, TapdaqGAEvents::VideoAdLoaded,
                                  TapdaqGAEvents::RewardedAdLoaded));
    *LoadedFlag(kind) = true;
}

void TapdaqManager::OnAdNotAvailable(const engine::MediationAdEvent& e) {
    Info("On Ad Not Available: " + e.tag + "[" + e.adType + "]");
    // A failed native load touches no cached sprite, so a picture fetched earlier can still be
    // shown.
    if (e.adType == engine::MediationAdType::kNative) {
        if (e.tag == CrossPromotionTagCategory) TapdaqGAHelper::Log(TapdaqGAEvents::CPCategoryNoInventory);
        else if (e.tag == CrossPromotionTagOverall) TapdaqGAHelper::Log(TapdaqGAEvents::CPOverallNoInventory);
        return;
    }
    const Kind kind = KindOf(e.adType);
    if (kind == Kind::None) return;
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::InterstitialAdNoInventory, TapdaqGAEvents::VideoAdNoInventory,
                                  TapdaqGAEvents::RewardedAdNoInventory));
    *LoadedFlag(kind) = false;
}

void TapdaqManager::OnAdWillDisplay(const engine::MediationAdEvent& e) {
    Info("On Ad Will Display");
    const Kind kind = KindOf(e.adType);
    if (kind == Kind::None) return;
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::InterstitialAdWillDisplay, TapdaqGAEvents::VideoAdWillDisplay,
                                  TapdaqGAEvents::RewardedAdWillDisplay));
}

void TapdaqManager::OnAdDidDisplay(const engine::MediationAdEvent& e) {
    Info("On Ad Did Display : " + e.adType);
    // Show has already cleared the flag for its own request; clearing it below also covers a
    // display that this component did not ask for.
    const Kind kind = KindOf(e.adType);
    if (kind == Kind::None) return;
    TapdaqGAHelper::Log(KindEvent(kind, TapdaqGAEvents::InterstitialAdDisplayed, TapdaqGAEvents::VideoAdDisplayed,
                                  TapdaqGAEvents::RewardedAdDisplayed));
    *LoadedFlag(kind) = false;
}

void TapdaqManager::OnAdError(const std::string& message) { engine::Log::Error("QV >> On Ad Error: " + message); }

void TapdaqManager::OnAdClicked(const engine::MediationAdEvent&) { Info("On Ad Clicked"); }

void TapdaqManager::OnAdClosed(const engine::MediationAdEvent&) {
    Info("On Ad Closed");
    // Ends the freeze made in Show. The scale becomes 1 whatever it was before the advert, so a
    // slower or faster scale is not brought back.
    engine().time().SetTimeScale(1.0f);
}

void TapdaqManager::OnRewardVideoValidated(const engine::MediationReward& reward) {
    Info("OnRewardVideoValidated");
    // The listener may run while the game is still frozen, because time restarts in OnAdClosed and
    // not here.
    if (NotifyReward) NotifyReward(reward);
}

// Cross-promotion.

bool TapdaqManager::IsCPLoaded(AdTypes type, AdSizes size) const {
    // Loaded means that the sprite slot of this family and size is filled; the native advert
    // itself is not consulted. CPCategory with Large, for example, looks at CategorySpriteLarge.
    // Types outside the two families and other sizes are false.
    const bool category = type == AdTypes::CPCategory;
    if (type != AdTypes::CPOverAll && !category) return false;
    if (size == AdSizes::Small) return !(category ? CategorySpriteSmall : OverallSpriteSmall).IsEmpty();
    if (size == AdSizes::Large) return !(category ? CategorySpriteLarge : OverallSpriteLarge).IsEmpty();
    return false;
}

void TapdaqManager::LoadCrossPromotion(AdTypes AdType, AdSizes CPSize) {
    // A filled slot is not requested again, so its picture stays in use until a reset empties it.
    if (IsCPLoaded(AdType, CPSize)) {
        Info("CP Already Loaded");
        return;
    }
    // FetchNative and CacheCPImage read the size from here when the answer comes, so one load
    // should finish before another starts: asking for Small while a Large is under way would file
    // the Large picture as Small.
    CPLoadingSize = CPSize;
    Info(std::string("Load CP Type: ") + AdTypeName(AdType) + " Size:" + AdSizeName(CPSize));
    if (AdType != AdTypes::CPCategory && AdType != AdTypes::CPOverAll) return;
    const bool category = AdType == AdTypes::CPCategory;
    if (engine::MediationSdk* sdk = Sdk())
        sdk->LoadNativeAdvert(category ? CrossPromotionTagCategory : CrossPromotionTagOverall, NativeAdKind(CPSize));
    TapdaqGAHelper::Log(category ? TapdaqGAEvents::LoadCPCategory : TapdaqGAEvents::LoadCPOverall);
}

void TapdaqManager::FetchNative(bool category, const std::string& tag) {
    engine::MediationSdk* sdk = Sdk();
    if (!sdk) return;
    // A reference, so the assignment below replaces the shared advert. A family has one advert for
    // both sizes, so fetching Small after Large changes which advert later impressions and clicks
    // are sent for.
    std::shared_ptr<engine::NativeAdvert>& slot = category ? nativeAdCategory : nativeAdOverall;
    slot = sdk->GetNativeAdvert(NativeAdKind(CPLoadingSize), tag);
    Info(std::string("On Ad Available: Size: ") + AdSizeName(CPLoadingSize));
    if (!slot) return;
    // The picture may arrive after the component is destroyed, so the callback holds a handle and
    // tests it instead of capturing this.
    const engine::Handle<TapdaqManager> self(this);
    sdk->LoadNativePicture(slot, [self, category](engine::NativeAdvert&) {
        TapdaqManager* manager = self.Get();
        if (!manager) return;
        Info("On Ad Available: Texture Loaded");
        manager->CacheCPImage(category);
    });
}

void TapdaqManager::CacheCPImage(bool category) {
    Info("Cache CP Image");
    const std::shared_ptr<engine::NativeAdvert>& advert = category ? nativeAdCategory : nativeAdOverall;
    // Copies the advert's shared pointer, so the move into the sprite below gives up this copy and
    // leaves the advert's picture in place.
    std::shared_ptr<engine::Texture2D> texture = advert ? advert->picture : nullptr;
    Info("Got Texture");
    if (!texture) {
        engine::Log::Error("QV >> Texture not loaded");
        return;
    }
    const engine::Sprite sprite = engine::Sprite::FromTexture(std::move(texture));
    // The conditional yields the slot itself, so the assignment writes straight into it: the
    // category family with Large fills CategorySpriteLarge.
    if (CPLoadingSize == AdSizes::Large) (category ? CategorySpriteLarge : OverallSpriteLarge) = sprite;
    else if (CPLoadingSize == AdSizes::Small) (category ? CategorySpriteSmall : OverallSpriteSmall) = sprite;
    TapdaqGAHelper::Log(category ? TapdaqGAEvents::CPCategoryLoaded : TapdaqGAEvents::CPOverallLoaded);
    // Called last, when the slot is filled, so a listener can call ShowCrosspromotionAd at once
    // and get the new picture.
    if (NotifyAdAvailable) NotifyAdAvailable(category, CPLoadingSize);
}

void TapdaqManager::ShowCrosspromotionAd(engine::Image* TargetImage, AdTypes TargetType, AdSizes TargetSize) {
    if (IsCPLoaded(TargetType, TargetSize)) {
        switch (TargetType) {
            case AdTypes::CPOverAll: ShowCachedImage(TargetImage, false, TargetSize); break;
            case AdTypes::CPCategory: ShowCachedImage(TargetImage, true, TargetSize); break;
            default: Info("Unknown CP Type"); break;
        }
        return;
    }
    Info("Cp Not Laoded. Showing Default CP");
    // The fallback exists in the large size only; a Small request without a cached picture leaves
    // the target image as it was. Any type but CPCategory is reported as overall.
    if (TargetSize == AdSizes::Large && !DefaultCPImageLarge.IsEmpty()) {
        if (TargetImage) TargetImage->sprite = DefaultCPImageLarge;
        TapdaqGAHelper::Log(TargetType == AdTypes::CPCategory ? TapdaqGAEvents::CPCategoryShow_D
                                                              : TapdaqGAEvents::CPOverallShow_D);
        return;
    }
    Info("Could not show Default CP. Image is Probably No Setup");
}

void TapdaqManager::ShowCachedImage(engine::Image* target, bool category, AdSizes size) {
    Info(std::string(category ? "Show CP Category " : "Show CP Overall ") + AdSizeName(size));
    const engine::Sprite* cached = nullptr;
    if (size == AdSizes::Large) cached = category ? &CategorySpriteLarge : &OverallSpriteLarge;
    if (size == AdSizes::Small) cached = category ? &CategorySpriteSmall : &OverallSpriteSmall;
    // Stops a size without a slot, for which the pointer is still null, as well as an empty slot,
    // before the sprite is dereferenced.
    if (!cached || cached->IsEmpty()) {
        Info(std::string(category ? "Tapdaq:Category CP (" : "Tapdaq:Overall CP (") + AdSizeName(size) +
             ") Not Avallibale to show as image is not assigned");
        return;
    }
    if (target) target->sprite = *cached;
    const std::shared_ptr<engine::NativeAdvert>& advert = category ? nativeAdCategory : nativeAdOverall;
    // The impression needs both the SDK and the family's advert. Without either, the picture is
    // still drawn and the show event still reported.
    if (engine::MediationSdk* sdk = Sdk(); sdk && advert) sdk->SendNativeImpression(*advert);
    TapdaqGAHelper::Log(category ? TapdaqGAEvents::CPCategoryShow : TapdaqGAEvents::CPOverallShow);
}

void TapdaqManager::CrosspromotionAction(const std::string& action, AdTypes adType) {
    const bool getItNow = action == "GetItNow";
    // The action must match exactly, including case; any other text does nothing and reports
    // nothing.
    if (!getItNow && action != "Cancel") return;
    // Any type other than CPCategory is reported as overall.
    const bool category = adType == AdTypes::CPCategory;
    const TapdaqGAEvents click = category ? TapdaqGAEvents::CPCategoryClick : TapdaqGAEvents::CPOverallClick;
    const TapdaqGAEvents close = category ? TapdaqGAEvents::CPCategoryClose : TapdaqGAEvents::CPOverallClose;
    if (!getItNow) {
        TapdaqGAHelper::Log(close);
        return;
    }
    TapdaqGAHelper::Log(click);
    // Mirrors the choice made in ShowCrosspromotionAd for the large size: a cached large picture
    // means the real advert was on show, so the click goes to the SDK and the fallback link is not
    // opened.
    if (IsCPLoaded(adType, AdSizes::Large)) {
        const std::shared_ptr<engine::NativeAdvert>& advert = category ? nativeAdCategory : nativeAdOverall;
        if (engine::MediationSdk* sdk = Sdk(); sdk && advert) sdk->SendNativeClick(*advert);
        return;
    }
    // The fallback image was shown: its link opens.
    if (DefaultCPURL.empty()) {
        engine::Log::Warning(Describe() + ": no DefaultCPURL to open");
        return;
    }
    // Without a publisher module the link is not opened and no line is logged, though the click
    // event above has already been reported.
    if (auto* publisher = engine().GetModule<engine::PublisherServices>()) publisher->OpenWebAddress(DefaultCPURL);
}

}  // namespace game
