/*
 * Joins fixed text pieces and decimal numbers into event names and returns each as a string;
 * nothing is logged or stored here. Two file-local helpers do the joining, one for a text followed
 * by a single number and one for the level, hint and instruction shape, while the public functions
 * supply the wording. Numbers are not range-checked, so zero and negative values appear as given.
 */
#include "game/core/DesignEvents.h"

namespace game {
namespace {

// PREFIX + level + MIDDLE + hint + SEPARATOR + instruction, the shape shared by the hint texts.
std::string LevelHintInstruction(std::string_view prefix, int level, std::string_view middle, int hint,
                                 std::string_view separator, int instruction) {
    // LevelFail(3, 0, 2) comes out as "LevelFail:Level3:Hint_0_Instruction_2". The result ends
    // with the instruction number, so a caller that needs a tail adds it afterwards, as
    // ReattemptHintTap does.
    std::string text(prefix);
    text += std::to_string(level);
    text += middle;
    text += std::to_string(hint);
    text += separator;
    text += std::to_string(instruction);
    return text;
}

std::string WithNumber(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

}  // namespace

// The suffix must bring its own colon, since none is added here: LevelStep(6, "Rotate") would give
// "Level6Rotate".
std::string DesignEvents::LevelStep(int level, std::string_view suffix) {
    std::string text = WithNumber("Level", level);
    text += suffix;
    return text;
}

std::string DesignEvents::FoodBoxPlaced(int level, std::string_view room) {
    // The leading colon separates the room from the level number: level 4 and "Kitchen" give
    // "Level4:Kitchen:FoodBoxPlaced".
    std::string suffix = ":";
    suffix += room;
    suffix += ":FoodBoxPlaced";
    return LevelStep(level, suffix);
}

std::string DesignEvents::FoodBoxCollected(int level, std::string_view room) {
    std::string suffix = ":";
    suffix += room;
    suffix += ":FoodBoxCollected";
    return LevelStep(level, suffix);
}

std::string DesignEvents::ShowHint(int level, int hint, int instruction) {
    return LevelHintInstruction("ShowHint:Level", level, ":HintNum_", hint, "_InstructionNum_", instruction);
}

std::string DesignEvents::ReattemptHintTap(int level, int hint, int instruction) {
    return LevelHintInstruction("Reattempt:Level", level, ":Hint_", hint, "_Instruction_", instruction) + ":HintTap";
}

std::string DesignEvents::FreeHintConsumed(int level, int hint, int instruction) {
    return LevelHintInstruction("FreeHintConsumed:Level", level, ":Hint_", hint, "_Instruction_", instruction);
}

std::string DesignEvents::HintDisabled(int level, int hint, int instruction) {
    return LevelHintInstruction("HintDisabled:Level", level, ":HintNum_", hint, "_InstructionNum_", instruction);
}

std::string DesignEvents::ShowDirectionHint(int level, bool start, int hint, int instruction) {
    // The flag selects the whole middle piece, hint label included, so both variants share the
    // same tail.
    return LevelHintInstruction("ShowDirectionHint:Level", level, start ? ":Start:HintNum_" : ":End:HintNum_", hint,
                                "_InstructionNum_", instruction);
}

std::string DesignEvents::LevelFail(int level, int hint, int instruction) {
    return LevelHintInstruction("LevelFail:Level", level, ":Hint_", hint, "_Instruction_", instruction);
}

std::string DesignEvents::RevivePopUpShown(int level) { return WithNumber("RevivePopUpShown:Level", level); }

std::string DesignEvents::LevelFailHasLives(bool hasLives) {
    return hasLives ? "LevelFail:HasLives:Yes" : "LevelFail:HasLives:No";
}

std::string DesignEvents::RelifeOfferTimesUp(int level) { return WithNumber("LevelFail:RelifeOffer:TimesUp:Level", level); }

std::string DesignEvents::ReviveSuccessfullyByRad(int level) { return WithNumber("ReviveSuccessfullyByRad:Level", level); }

std::string DesignEvents::ReviveSuccessfullyByCP(int level) { return WithNumber("ReviveSuccessfullyByCP:Level", level); }

std::string DesignEvents::RelifeSuccess(int level) { return WithNumber("Gameplay:Relife:Success:Level", level); }

// The 3 is part of the fixed text and the argument counts failures, so a count of 2 gives
// "Level3Fail:2".
std::string DesignEvents::Level3Fail(int failCount) { return WithNumber("Level3Fail:", failCount); }

std::string DesignEvents::Quit(int level, int instruction) {
    // The second half carries its own leading colon: Quit(5, 1) gives "Quit:Level5:Instruction:1".
    return WithNumber("Quit:Level", level) + WithNumber(":Instruction:", instruction);
}

std::string DesignEvents::UserLeft(int level, int instruction) {
    return WithNumber("UserLeft:Level", level) + WithNumber(":Instruction:", instruction);
}

std::string DesignEvents::MainMenuLevel(int level) { return WithNumber("MainMenu:LevelScreen:Level", level); }

}  // namespace game
