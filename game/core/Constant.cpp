#include "game/core/Constant.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

int Constant::CurrLevel = 0;
int Constant::CurrEP = 0;
int Constant::ReplayLevel = 0;
int Constant::EncounterTime = 10;
bool Constant::ShouldShowRelifeGift = true;
bool Constant::LevelWinFailDone = false;
int Constant::levelValue = 1;
int Constant::objectsCounter = 0;
int Constant::playIteration = 0;
bool Constant::isAmazonBuild = false;

namespace {

// The holder registers its own reset as soon as it is linked in, so every test that touches
// these statics gets them back through GameStatics::ResetAll without a set-up step to forget.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset(&Constant::ResetToInitialValues);
    return true;
}();

}  // namespace

void Constant::LogDesignEvent(std::string_view eventName) {
    if (isAmazonBuild) return;
    std::string line = "event Is:: ";
    line += eventName;
    engine::Log::Info(line);
}

void Constant::ResetToInitialValues() {
    CurrLevel = 0;
    CurrEP = 0;
    ReplayLevel = 0;
    EncounterTime = 10;
    ShouldShowRelifeGift = true;
    LevelWinFailDone = false;
    levelValue = 1;
    objectsCounter = 0;
    playIteration = 0;
    isAmazonBuild = false;
}

}  // namespace game
