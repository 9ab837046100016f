#pragma once

#include "game/ads/TapdaqGAEvents.h"

#include <string_view>

namespace game {

// Reports the ad manager's steps as design events (Constant::LogDesignEvent).
class TapdaqGAHelper {
public:
    TapdaqGAHelper() = delete;

    // The event's text; empty for AdClicked, AdClosed and AdError (and any value outside the list).
    [[nodiscard]] static std::string_view Text(TapdaqGAEvents event);
    // Writes the event's text as a design event; an event without a text writes nothing.
    static void Log(TapdaqGAEvents event);
};

}  // namespace game
