/*
 * Tests the fixed "MM/DD/YYYY HH:MM:SS" text for points in time, which is written and read in
 * local time. Because the results depend on the zone, the fixture sets TZ for each test and
 * restores it afterwards. Strict parsing yields no value for a bad text, while the lenient form
 * yields the current time.
 */
#include "engine/storage/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using engine::DateTimeText;
using std::chrono::hours;
using std::chrono::seconds;
using std::chrono::system_clock;

// Runs the test body in a fixed time zone and restores the previous one.
class DateTimeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because later setenv calls may invalidate the pointer from getenv.
        // An empty optional records that TZ was not set, so that TearDown can unset it again.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        UseZone("UTC0");
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library may keep using the old zone until tzset reads TZ again.
        tzset();
    }
    std::optional<std::string> saved_;
};

TEST_F(DateTimeTextTest, WritesTheFixedFormInLocalTime) {
    // 2024-02-29 23:59:59.9 UTC: a leap day, and a fraction that must not round up.
    const auto time = system_clock::from_time_t(1709251199) + std::chrono::milliseconds(900);
    EXPECT_EQ(DateTimeText::Format(time), "02/29/2024 23:59:59");
    UseZone("XYZ-9");  // nine hours east of UTC
    // Nine hours after 23:59:59 is 08:59:59 on the next day, which is 1 March because 29 February
    // ends the month.
    EXPECT_EQ(DateTimeText::Format(time), "03/01/2024 08:59:59");
}

TEST_F(DateTimeTextTest, ParsingGivesBackTheWrittenTime) {
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "XYZ-9"}) {
        SCOPED_TRACE(zone);
        UseZone(zone);
        // 1970, 2000-02-29, 2023-11-14, 2099-12-31 23:59:59 UTC
        for (const std::time_t t : {0L, 951782400L, 1700000000L, 4102444799L}) {
            const auto time = system_clock::from_time_t(t);
            const std::string text = DateTimeText::Format(time);
            const auto parsed = DateTimeText::TryParse(text);
            ASSERT_TRUE(parsed.has_value()) << text;
            // Exact equality is fair because the inputs are whole seconds; a fraction would be
            // lost in the text.
            EXPECT_EQ(*parsed, time) << text;
        }
    }
}

TEST_F(DateTimeTextTest, NowPlusHoursNamesThatTime) {
    // The text carries no fraction, so the lower bound must drop it too. At 10:00:00.7 the text
    // says 10:00:00, which would lie below an unrounded bound.
    const auto before = std::chrono::floor<seconds>(system_clock::now());
    const auto parsed = DateTimeText::TryParse(DateTimeText::NowPlusHours(24));
    const auto after = system_clock::now();
    ASSERT_TRUE(parsed.has_value());
    EXPECT_GE(*parsed, before + hours(24));
    EXPECT_LE(*parsed, after + hours(24));
}

TEST_F(DateTimeTextTest, UnreadableTextsReadAsNow) {
    // Mixes wrong shapes, such as missing leading zeros or a trailing space, with well-formed
    // texts that name no real time, such as 29 February in 2023 or hour 24.
    const char* texts[] = {
        "", "garbage", "2024-02-29 23:59:59", "2/29/2024 23:59:59", "02/29/2024 23:59", "02/29/2024 23:59:59 ",
        "02/30/2024 10:00:00", "02/29/2023 10:00:00", "13/01/2024 10:00:00", "00/01/2024 10:00:00",
        "01/00/2024 10:00:00", "01/01/2024 24:00:00", "01/01/2024 10:60:00", "01/01/2024 10:00:60",
        "01/01/2024T10:00:00", "01/01/2024 10:0a:00", "\xEF\xBC\x90" "1/01/2024 10:00",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTimeText::TryParse(text).has_value());
        // The fallback reads the clock itself, so the result can only be bracketed between a
        // reading before the call and one after it.
        const auto before = system_clock::now();
        const auto read = DateTimeText::Parse(text);
        EXPECT_GE(read, before);
        EXPECT_LE(read, system_clock::now());
    }
}

}  // namespace
