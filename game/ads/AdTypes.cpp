/*
 * Maps the advert enums to names and to SDK kind numbers, and registers the same names for lookup
 * by the type registry.
 */
#include "game/ads/AdTypes.h"

#include "engine/core/TypeRegistry.h"

namespace game {

const char* AdTypeName(AdTypes type) {
    switch (type) {
        case AdTypes::CPOverAll: return "CPOverAll";
        case AdTypes::CPCategory: return "CPCategory";
        case AdTypes::Video: return "Video";
        case AdTypes::Interstitial: return "Interstitial";
        case AdTypes::Rewarded: return "Rewarded";
    }
    return "Unknown";
}

const char* AdSizeName(AdSizes size) {
    switch (size) {
        case AdSizes::Small: return "Small";
        case AdSizes::Medium: return "Medium";
        case AdSizes::Large: return "Large";
    }
    return "Unknown";
}

// The order is the reverse of AdSizes (Large is 2 there, 0 here), so a plain cast would swap Large
// and Small.
int NativeAdKind(AdSizes size) {
    switch (size) {
        case AdSizes::Large: return 0;
        case AdSizes::Medium: return 1;
        case AdSizes::Small: return 2;
    }
    // Reached only by a value outside the enum, which counts as Small.
    return 2;
}

void RegisterAdTypes(engine::TypeRegistry& registry) {
    // These pairs repeat the enum values by hand, so change them together.
    registry.AddEnum<AdTypes>("AdTypes", {{"CPOverAll", 0}, {"CPCategory", 1}, {"Video", 2}, {"Interstitial", 3}, {"Rewarded", 4}});
    registry.AddEnum<AdSizes>("AdSizes", {{"Small", 0}, {"Medium", 1}, {"Large", 2}});
}

}  // namespace game
