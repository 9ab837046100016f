#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Advert kinds of the ad manager: the two cross-promotion families and the full-screen kinds.
enum class AdTypes { CPOverAll = 0, CPCategory = 1, Video = 2, Interstitial = 3, Rewarded = 4 };

// Sizes of cross-promotion adverts.
enum class AdSizes { Small = 0, Medium = 1, Large = 2 };

[[nodiscard]] const char* AdTypeName(AdTypes type);
[[nodiscard]] const char* AdSizeName(AdSizes size);
// The mediation SDK's native-advert kind of a size: 0 Large, 1 Medium, 2 Small.
[[nodiscard]] int NativeAdKind(AdSizes size);

void RegisterAdTypes(engine::TypeRegistry& registry);

}  // namespace game
