/*
 * Turns an event into its text by table lookup and passes the text to Constant::LogDesignEvent,
 * dropping events that have none.
 */
#include "game/ads/TapdaqGAHelper.h"

#include "game/core/Constant.h"

#include <array>

namespace game {
namespace {

// The position is the enum value, so a text moved here without its enumerator would report the
// wrong step. With the size fixed at 34, one text too many fails to compile, but one too few
// leaves an empty last entry that Log skips silently.
constexpr std::array<std::string_view, 34> kTexts = {
    "Tapdaq:Category:Show_D",      "Tapdaq:Overall:Show_D",     "Tapdaq:Init",
    "Tapdaq:Initialized",          "Tapdaq:iAd:Request",        "Tapdaq:vAd:Request",
    "Tapdaq:rAd:Request",          "Tapdaq:iAd:Loaded",         "Tapdaq:vAd:Loaded",
    "Tapdaq:rAd:Loaded",           "Tapdaq:iAd:ShowCall",       "Tapdaq:vAd:ShowCall",
    "Tapdaq:rAd:ShowCall",         "Tapdaq:iAd:WillDisplay",    "Tapdaq:vAd:WillDisplay",
    "Tapdaq:rAd:WillDisplay",      "Tapdaq:iAd:Displayed",      "Tapdaq:vAd:Displayed",
    "Tapdaq:rAd:Displayed",        "Tapdaq:iAd:NoInventory",    "Tapdaq:vAd:NoInventory",
    "Tapdaq:rAd:NoInventory",      "Tapdaq:Overall:Request",    "Tapdaq:Category:Request",
    "Tapdaq:Overall:Loaded",       "Tapdaq:Category:Loaded",    "Tapdaq:Category:NoInventory",
    "Tapdaq:Overall:NoInventory",  "Tapdaq:Category:ShowCall",  "Tapdaq:Overall:ShowCall",
    "Tapdaq:Category:Click",       "Tapdaq:Category:Close",     "Tapdaq:Overall:Click",
    "Tapdaq:Overall:Close",
};

}  // namespace

std::string_view TapdaqGAHelper::Text(TapdaqGAEvents event) {
    const int index = static_cast<int>(event);
    // The range check covers the enumerators without a text: AdClicked is 34, equal to the size,
    // and gives an empty view.
    if (index < 0 || index >= static_cast<int>(kTexts.size())) return {};
    return kTexts[static_cast<std::size_t>(index)];
}

void TapdaqGAHelper::Log(TapdaqGAEvents event) {
    const std::string_view text = Text(event);
    if (text.empty()) return;
    Constant::LogDesignEvent(text);
}

}  // namespace game
