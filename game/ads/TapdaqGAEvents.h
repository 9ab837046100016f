/*
 * Numbers the ad manager's steps so that each value can serve as an index into the text table in
 * TapdaqGAHelper.cpp. The two orders must stay in step: LoadInterstitialAd is 4 and picks the
 * entry at index 4, "Tapdaq:iAd:Request".
 */
#pragma once

namespace game {

// The ad manager's design events; TapdaqGAHelper gives their texts.
enum class TapdaqGAEvents {
    CPCategoryShow_D = 0,
    CPOverallShow_D = 1,
    Initializing = 2,
    Initialized = 3,
    LoadInterstitialAd = 4,
    LoadVideoAd = 5,
    LoadRewardedAd = 6,
    InterstitialAdLoaded = 7,
    VideoAdLoaded = 8,
    RewardedAdLoaded = 9,
    ShowInterstitialAd = 10,
    ShowVideoAd = 11,
    ShowRewardedAd = 12,
    InterstitialAdWillDisplay = 13,
    VideoAdWillDisplay = 14,
    RewardedAdWillDisplay = 15,
    InterstitialAdDisplayed = 16,
    VideoAdDisplayed = 17,
    RewardedAdDisplayed = 18,
    InterstitialAdNoInventory = 19,
    VideoAdNoInventory = 20,
    RewardedAdNoInventory = 21,
    LoadCPOverall = 22,
    LoadCPCategory = 23,
    CPOverallLoaded = 24,
    CPCategoryLoaded = 25,
    CPCategoryNoInventory = 26,
    CPOverallNoInventory = 27,
    CPCategoryShow = 28,
    CPOverallShow = 29,
    CPCategoryClick = 30,
    CPCategoryClose = 31,
    CPOverallClick = 32,
    CPOverallClose = 33,
    // From here on the values, 34 to 36, lie past the table's last index, 33, so these events have
    // no text.
    AdClicked = 34,
    AdClosed = 35,
    AdError = 36,
};

}  // namespace game
