/*
 * Converts between time points and a fixed-width local date text. Parsing checks the layout first,
 * then the digits, then the ranges, and only then asks mktime for the time.
 */
#include "engine/storage/DateTimeText.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Reads COUNT ASCII digits at POS; std::isdigit and the stream parsers follow the locale.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    out = 0;
    // There is no bounds check here; TryParse has already made sure the text is 19 characters
    // long.
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// By this rule 2024 and 2000 are leap years and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12 or the index leaves the table, so TryParse tests the month before
    // calling this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string DateTimeText::Format(TimePoint time) {
    // floor rounds towards the past, so half a second before 1970 becomes -1 and not 0.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string DateTimeText::NowPlusHours(int hours) {
    // The hours are added to the instant, so across a daylight-saving change the clock text may
    // shift by a different amount.
    return Format(std::chrono::system_clock::now() + std::chrono::hours(hours));
}

std::optional<DateTimeText::TimePoint> DateTimeText::TryParse(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss"
    if (text.size() != 19) return std::nullopt;
    if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    // Upper limits are enough, since ReadDigits cannot produce a negative number.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 03/15/2024 is stored as 124, 2 and 15.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone rules decide
    const std::time_t seconds = std::mktime(&local);
    // -1 is both mktime's failure value and the real second just before the epoch. Depending on
    // the zone, that second falls in local 1969 or 1970, so -1 is accepted for those years.
    if (seconds == static_cast<std::time_t>(-1) && !(year == 1969 || year == 1970)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

DateTimeText::TimePoint DateTimeText::Parse(std::string_view text) {
    return TryParse(text).value_or(std::chrono::system_clock::now());
}

}  // namespace engine
