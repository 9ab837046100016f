#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one text form of a local date and time used in saved data: "MM/dd/yyyy HH:mm:ss"
// (24-hour clock, zero-padded, ASCII digits), the same on every machine whatever its locale.
// Times are read and written in the process's local time zone (TZ).
class DateTimeText {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The text for TIME, whole seconds (the fraction is dropped).
    [[nodiscard]] static std::string Format(TimePoint time);
    // The text for the current time plus HOURS (negative goes back).
    [[nodiscard]] static std::string NowPlusHours(int hours);

    // The time a text names, or nothing when the text is not exactly in the form above or
    // names no calendar date (02/30, month 13, hour 24 ...). A local time that a daylight-saving
    // change skips or repeats resolves as the C library's mktime resolves it.
    [[nodiscard]] static std::optional<TimePoint> TryParse(std::string_view text);
    // As TryParse, with an unreadable text reading as now.
    [[nodiscard]] static TimePoint Parse(std::string_view text);
};

}  // namespace engine
