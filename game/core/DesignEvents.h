#pragma once

#include <string>
#include <string_view>

namespace game {

// Builds the texts passed to Constant::LogDesignEvent, so every sender spells them alike.
// Pieces are joined as they are, numbers in plain decimal (a hint index of -1 gives "Hint_-1").
// L is the level (Constant::CurrLevel when sent), H the hint manager's hint index and I its
// instruction index.
class DesignEvents {
public:
    DesignEvents() = delete;

    // Suffixes of the level-step texts: LevelStep(L, kHideTutorialStart) == "Level6:HideTutorial:Start".
    static constexpr const char* kHideTutorialStart = ":HideTutorial:Start";
    static constexpr const char* kHideTutorialEnd = ":HideTutorial:End";
    static constexpr const char* kUnHideTutorialStart = ":UnHideTutorial:Start";
    static constexpr const char* kUnHideTutorialEnd = ":UnHideTutorial:End";
    static constexpr const char* kMoveForwardStart = ":MoveForward:Start";
    static constexpr const char* kMoveForwardEnd = ":MoveForward:End";
    static constexpr const char* kRotateStart = ":Rotate:Start";
    static constexpr const char* kRotateEnd = ":Rotate:End";
    static constexpr const char* kCollectionStart = ":Collection:Start";
    static constexpr const char* kGhostIndicatorTutorialStart = ":GhostIndicatorTutorial:Start";
    static constexpr const char* kGhostIndicatorTutorialEnd = ":GhostIndicatorTutorial:End";
    static constexpr const char* kInventoryTutorialStart = ":InventoryTutorial:Start";
    static constexpr const char* kHintTutorialStart = ":HintTutorial:Start";
    static constexpr const char* kHintTutorialEnd = ":HintTutorial:End";
    static constexpr const char* kStartEnteringPassword = ":StartEnteringPassword";
    static constexpr const char* kOpenPasswordPanel = ":OpenPasswordPanel";
    static constexpr const char* kWrongPasswordEntered = ":WrongPasswordEntered";
    static constexpr const char* kCorrectPasswordEntered = ":CorrectPasswordEntered";
    static constexpr const char* kClosePasswordPanel = ":ClosePasswordPanel";
    static constexpr const char* kRateUsPressed = ":RateUsPressed";

    // "Level" + L + suffix. For a text set on a scene object, pass ":" + that text.
    [[nodiscard]] static std::string LevelStep(int level, std::string_view suffix);
    // "Level" + L + ":" + room + ":FoodBoxPlaced" / ":FoodBoxCollected" (room: Kitchen, TVRoom,
    // DiningRoom, Closet).
    [[nodiscard]] static std::string FoodBoxPlaced(int level, std::string_view room);
    [[nodiscard]] static std::string FoodBoxCollected(int level, std::string_view room);

    // Hints and the direction guide.
    [[nodiscard]] static std::string ShowHint(int level, int hint, int instruction);
    [[nodiscard]] static std::string ReattemptHintTap(int level, int hint, int instruction);
    [[nodiscard]] static std::string FreeHintConsumed(int level, int hint, int instruction);
    [[nodiscard]] static std::string HintDisabled(int level, int hint, int instruction);
    // "ShowDirectionHint:Level" + L + ":Start:HintNum_" ... (":End:HintNum_" when START is false).
    [[nodiscard]] static std::string ShowDirectionHint(int level, bool start, int hint, int instruction);
    static constexpr const char* kFreeHintTutorialUsed = "Gameplay:FreeHintTutorial:Used";
    static constexpr const char* kFreeHintTutorialReceived = "Gameplay:FreeHintTutorial:Received";
    static constexpr const char* kHintOfferUsed = "Gameplay:HintOffer:Used";
    static constexpr const char* kHintOfferReceived = "Gameplay:HintOffer:Received";

    // Fail and revive.
    [[nodiscard]] static std::string LevelFail(int level, int hint, int instruction);
    [[nodiscard]] static std::string RevivePopUpShown(int level);
    [[nodiscard]] static std::string LevelFailHasLives(bool hasLives);
    static constexpr const char* kLevelFailNoRewardedAd = "LevelFail:rAdAvailable:No";
    static constexpr const char* kRelifeOfferReceived = "LevelFail:RelifeOffer:Received";
    static constexpr const char* kRelifeOfferUsed = "LevelFail:RelifeOffer:Used";
    [[nodiscard]] static std::string RelifeOfferTimesUp(int level);
    [[nodiscard]] static std::string ReviveSuccessfullyByRad(int level);
    [[nodiscard]] static std::string ReviveSuccessfullyByCP(int level);
    [[nodiscard]] static std::string RelifeSuccess(int level);
    [[nodiscard]] static std::string Level3Fail(int failCount);

    // Leaving a level: the application quits, or the player goes home from the pause screen.
    [[nodiscard]] static std::string Quit(int level, int instruction);
    [[nodiscard]] static std::string UserLeft(int level, int instruction);

    // Level 3.
    static constexpr const char* kLevel3HintTutorial = "Level3:HintTutorial";
    static constexpr const char* kLevel3InventoryTutorialStart = "Level3:InventoryTutorialStart";
    static constexpr const char* kLevel3InventoryTutorialEnd = "Level3:InventoryTutorialEnd";
    static constexpr const char* kLevel3EncounterTimeReset45 = "Level3:EncounterTimeReset45";

    // Menus.
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kMainMenuPlayButton = "MainMenu:PLayButton";
    static constexpr const char* kMainMenuRateUsPressed = "MainMenu:RateUsPressed";
    static constexpr const char* kMainMenuPrivacyPolicyPressed = "MainMenu:PrivacyPolicyPressed";
    static constexpr const char* kMainMenuFacebookPressed = "MainMenu:FacebookPressed";
    static constexpr const char* kMainMenuTwitterPressed = "MainMenu:TwitterPressed";
    static constexpr const char* kMainMenuEpisode2 = "MainMenu:Episode2";
    [[nodiscard]] static std::string MainMenuLevel(int level);
};

}  // namespace game
