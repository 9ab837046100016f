/*
 * Pins the event texts built from level and hint numbers, the log line an event writes, and the
 * start values of the static game state. The text checks compare plain strings and need no
 * fixture. The other tests change statics that outlive a single test, so they share a fixture that
 * resets them. What LogDesignEvent writes is read back through a log capture, and isAmazonBuild
 * decides whether it writes at all.
 */
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::Constant;
using game::DesignEvents;

class ConstantTest : public ::testing::Test {
protected:
    // Resetting here guards against values left by earlier tests, and resetting in TearDown keeps
    // the values set here from reaching later ones.
    void SetUp() override { engine::GameStatics::ResetAll(); }
    void TearDown() override { engine::GameStatics::ResetAll(); }
};

TEST(DesignEvents, TextsJoinTheirPiecesWithPlainDecimalNumbers) {
    // The built text is held as std::string, so EXPECT_EQ compares contents and not pointers.
    // Negative indices keep their sign: hint -1 gives "HintNum_-1".
    const std::pair<std::string, const char*> cases[] = {
        {DesignEvents::LevelStep(6, DesignEvents::kHideTutorialStart), "Level6:HideTutorial:Start"},
        {DesignEvents::LevelStep(12, DesignEvents::kUnHideTutorialEnd), "Level12:UnHideTutorial:End"},
        {DesignEvents::LevelStep(3, ":OpenedFridge"), "Level3:OpenedFridge"},
        {DesignEvents::LevelStep(0, ""), "Level0"},
        {DesignEvents::FoodBoxPlaced(4, "TVRoom"), "Level4:TVRoom:FoodBoxPlaced"},
        {DesignEvents::FoodBoxCollected(4, "DiningRoom"), "Level4:DiningRoom:FoodBoxCollected"},
        {DesignEvents::ShowHint(3, -1, 0), "ShowHint:Level3:HintNum_-1_InstructionNum_0"},
        {DesignEvents::ReattemptHintTap(5, 2, 10), "Reattempt:Level5:Hint_2_Instruction_10:HintTap"},
        {DesignEvents::FreeHintConsumed(16, 0, 7), "FreeHintConsumed:Level16:Hint_0_Instruction_7"},
        {DesignEvents::HintDisabled(2, -1, -1), "HintDisabled:Level2:HintNum_-1_InstructionNum_-1"},
        {DesignEvents::ShowDirectionHint(8, true, 1, 3), "ShowDirectionHint:Level8:Start:HintNum_1_InstructionNum_3"},
        {DesignEvents::ShowDirectionHint(8, false, 1, 3), "ShowDirectionHint:Level8:End:HintNum_1_InstructionNum_3"},
        {DesignEvents::LevelFail(3, -1, 0), "LevelFail:Level3:Hint_-1_Instruction_0"},
        {DesignEvents::RevivePopUpShown(11), "RevivePopUpShown:Level11"},
        {DesignEvents::LevelFailHasLives(true), "LevelFail:HasLives:Yes"},
        {DesignEvents::LevelFailHasLives(false), "LevelFail:HasLives:No"},
        {DesignEvents::RelifeOfferTimesUp(9), "LevelFail:RelifeOffer:TimesUp:Level9"},
        {DesignEvents::ReviveSuccessfullyByRad(1), "ReviveSuccessfullyByRad:Level1"},
        {DesignEvents::ReviveSuccessfullyByCP(1), "ReviveSuccessfullyByCP:Level1"},
        {DesignEvents::RelifeSuccess(14), "Gameplay:Relife:Success:Level14"},
        {DesignEvents::Level3Fail(2), "Level3Fail:2"},
        {DesignEvents::Quit(7, 3), "Quit:Level7:Instruction:3"},
        {DesignEvents::UserLeft(10, 0), "UserLeft:Level10:Instruction:0"},
        {DesignEvents::MainMenuLevel(13), "MainMenu:LevelScreen:Level13"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(ConstantTest, LogDesignEventWritesOneInfoLineWithThePrefixUnlessAmazonBuild) {
    struct Case {
        const char* name;
        bool amazon;
        const char* expected;  // null: nothing written
    };
    // An empty name still writes the prefix with its trailing space; what suppresses the line is
    // the Amazon flag.
    const Case cases[] = {
        {"MainMenu", false, "event Is:: MainMenu"},
        {"", false, "event Is:: "},
        {"LevelFail:Level3:Hint_-1_Instruction_0", false, "event Is:: LevelFail:Level3:Hint_-1_Instruction_0"},
        {"MainMenu", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass, because the flag is static and would carry over from the case before.
        Constant::isAmazonBuild = c.amazon;
        // Created inside the loop and before the call, so that it holds the lines of this case
        // alone.
        engine::LogCapture log;
        Constant::LogDesignEvent(c.name);
        if (!c.expected) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        // ASSERT and not EXPECT: with no line written, reading Lines()[0] below would be out of
        // range.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text, c.expected);
    }
}

TEST_F(ConstantTest, ResetAllReturnsEveryFieldToItsInitialValue) {
    // Each field gets a value other than its initial one, so a field the reset misses shows up.
    // Two of the numbers do not return to zero: EncounterTime goes from 45 back to 10, levelValue
    // from 9 back to 1.
    Constant::CurrLevel = 7;
    Constant::CurrEP = 2;
    Constant::ReplayLevel = 7;
    Constant::EncounterTime = 45;
    Constant::ShouldShowRelifeGift = false;
    Constant::LevelWinFailDone = true;
    Constant::levelValue = 9;
    Constant::objectsCounter = 4;
    Constant::playIteration = 3;
    Constant::isAmazonBuild = true;

    engine::GameStatics::ResetAll();

    EXPECT_EQ(Constant::CurrLevel, 0);
    EXPECT_EQ(Constant::CurrEP, 0);
    EXPECT_EQ(Constant::ReplayLevel, 0);
    EXPECT_EQ(Constant::EncounterTime, 10);
    EXPECT_TRUE(Constant::ShouldShowRelifeGift);
    EXPECT_FALSE(Constant::LevelWinFailDone);
    EXPECT_EQ(Constant::levelValue, 1);
    EXPECT_EQ(Constant::objectsCounter, 0);
    EXPECT_EQ(Constant::playIteration, 0);
    EXPECT_FALSE(Constant::isAmazonBuild);
}

}  // namespace
