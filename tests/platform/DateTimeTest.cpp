/*
 * Checks dates held as 100-ns ticks with an optional UTC offset: conversion to and from calendar
 * fields, ISO text in both directions, and arithmetic. Valid texts are parsed, written back and
 * parsed again, while malformed ones must give no value at all. Dates with different offsets are
 * compared through UtcTicks and SecondsSince, not by their calendar fields.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using eng::DateTime;

namespace {

// A day is a flat 86,400 seconds. There are no leap seconds, which fits the parser's refusal of a
// seconds field of 60.
constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1, 0, 0, 0).ticks, 0);
    // The Unix epoch and the last second of 9999, as every 100-ns-tick calendar has them.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1, 0, 0, 0).ticks, 621'355'968'000'000'000);
    // FromCivil takes whole seconds, so the last tick in range is the start of the final second
    // plus one second less one tick.
    EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59).ticks + DateTime::kTicksPerSecond - 1,
              DateTime::kMaxTicks);

    const DateTime d = DateTime::FromCivil(1998, 6, 6, 6, 7, 8);
    EXPECT_EQ(d.Year(), 1998);
    EXPECT_EQ(d.Month(), 6);
    EXPECT_EQ(d.Day(), 6);
    EXPECT_EQ(d.Hour(), 6);
    EXPECT_EQ(d.Minute(), 7);
    EXPECT_EQ(d.Second(), 8);
}

TEST(DateTime, ConsecutiveDaysWalkTheCalendar) {
    // Leap years (1600, 2000 yes; 1700, 1900, 2100 no) and every month end across 800 years.
    DateTime day = DateTime::FromCivil(1600, 1, 1, 12, 0, 0);
    // These counters follow the calendar without using DateTime, so each day checks both
    // directions: ticks to fields, and fields to ticks.
    int y = 1600, m = 1, d = 1;
    while (y < 2400) {
        // ASSERT stops at the first wrong day. The loop covers 292,194 days, and one early slip
        // would otherwise be reported for each day after it.
        ASSERT_EQ(day.Year(), y);
        ASSERT_EQ(day.Month(), m);
        ASSERT_EQ(day.Day(), d);
        ASSERT_EQ(DateTime::FromCivil(y, m, d, 12, 0, 0).ticks, day.ticks);
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int monthDays[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // On 28 February 1900, d becomes 29, which is over 28, so the date moves to 1 March. On 31
        // December, m becomes 13, so the year moves on too.
        if (++d > monthDays[m - 1]) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        day.ticks += kTicksPerDay;
    }
}

TEST(DateTime, IsoTextRoundTrips) {
    struct Case {
        const char* text;
        int offsetMinutes;
        bool hasOffset;
    };
    // Each text must come back character for character, so a fraction is written without trailing
    // zeros and an offset only when one was given. The offset's sign covers hours and minutes
    // alike: -05:30 is -(5 * 60 + 30) = -330. An offset of +00:00 still sets hasOffset, which
    // keeps it apart from a text with no offset.
    const Case cases[] = {
        {"1998-06-06T06:06:06", 0, false},
        {"0001-01-01T00:00:00", 0, false},
        {"9999-12-31T23:59:59.9999999", 0, false},
        {"2024-02-29T23:59:59.1234567+08:00", 480, true},
        {"2000-01-01T00:00:00.5-05:30", -330, true},
        {"2023-07-01T12:00:00.0000001+00:00", 0, true},
        {"2023-07-01T12:00:00+14:00", 840, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->offsetMinutes, c.offsetMinutes);
        EXPECT_EQ(parsed->hasOffset, c.hasOffset);
        EXPECT_EQ(parsed->ToIso(), c.text);
        EXPECT_EQ(DateTime::Parse(parsed->ToIso()), parsed);
    }
}

TEST(DateTime, ParseNormalisesEquivalentTexts) {
    struct Case {
        const char* text;
        const char* iso;
    };
    // Trailing zeros in the fraction are dropped, and Z and -00:00 are both written as +00:00.
    const Case cases[] = {
        {"1998-06-06T06:06:06.000", "1998-06-06T06:06:06"},
        {"1998-06-06T06:06:06.1000", "1998-06-06T06:06:06.1"},
        {"1998-06-06T06:06:06Z", "1998-06-06T06:06:06+00:00"},
        {"1998-06-06T06:06:06-00:00", "1998-06-06T06:06:06+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->ToIso(), c.iso);
    }
    const auto fraction = DateTime::Parse("1998-06-06T06:06:06.25");
    ASSERT_TRUE(fraction);
    // Fraction digits count from the decimal point: .25 is a quarter of 10,000,000 ticks, not 25
    // ticks.
    EXPECT_EQ(fraction->ticks - DateTime::FromCivil(1998, 6, 6, 6, 6, 6).ticks, 2'500'000);
}

TEST(DateTime, ParseRejectsMalformedTexts) {
    // Fields must have their full width, the right separators and values that exist in that month
    // and year. A fraction needs one to seven digits, since an eighth would be finer than a tick.
    // Nothing may follow the offset, not even a space, and a byte outside ASCII is no digit.
    const char* cases[] = {
        "",
        "1998-06-06",
        "1998-06-06T06:06",
        "1998-6-06T06:06:06",
        "1998-06-06 06:06:06",
        "0000-01-01T00:00:00",
        "1998-13-01T00:00:00",
        "1998-00-01T00:00:00",
        "1999-02-29T00:00:00",
        "1900-02-29T00:00:00",
        "1998-04-31T00:00:00",
        "1998-06-06T24:00:00",
        "1998-06-06T06:60:00",
        "1998-06-06T06:06:60",
        "1998-06-06T06:06:06.",
        "1998-06-06T06:06:06.12345678",
        "1998-06-06T06:06:06+8:00",
        "1998-06-06T06:06:06+08",
        "1998-06-06T06:06:06+08:60",
        "1998-06-06T06:06:06+15:00",
        "1998-06-06T06:06:06Z ",
        "1998-06-06T06:06:06Zjunk",
        "-998-06-06T06:06:06",
        "1998-06-06T06:06:0\xff",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, OffsetsCompareOnTheUtcClock) {
    const auto local = DateTime::Parse("2024-01-01T08:30:00+08:30");
    const auto utc = DateTime::Parse("2024-01-01T00:00:00Z");
    const auto west = DateTime::Parse("2023-12-31T19:00:00-05:00");
    ASSERT_TRUE(local && utc && west);
    // 08:30 at +08:30 is midnight UTC, and 19:00 on 31 December at -05:00 is the same midnight
    // five hours later on the clock.
    EXPECT_EQ(local->UtcTicks(), utc->UtcTicks());
    EXPECT_EQ(west->UtcTicks(), utc->UtcTicks());
    EXPECT_DOUBLE_EQ(local->SecondsSince(*west), 0.0);
    EXPECT_DOUBLE_EQ(local->AddSeconds(90.5).SecondsSince(*utc), 90.5);
}

TEST(DateTime, AddSecondsStaysInRange) {
    const DateTime d = DateTime::FromCivil(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(d.AddSeconds(86'400).Day(), 2);
    EXPECT_EQ(d.AddSeconds(-1).Year(), 1999);
    // NaN leaves the date as it was; sums beyond either end stop at kMaxTicks or 0, so a huge
    // double is never turned into an overflowing tick count.
    EXPECT_EQ(d.AddSeconds(std::numeric_limits<double>::quiet_NaN()), d);
    EXPECT_EQ(d.AddSeconds(1e300).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(d.AddSeconds(-std::numeric_limits<double>::infinity()).ticks, 0);
    EXPECT_TRUE(d.AddSeconds(1e300).InRange());
    EXPECT_FALSE((DateTime{-1, 0, false}).InRange());
    // An offset of 15 hours is out of range even with valid ticks, in line with the parser, which
    // takes +14:00 and refuses +15:00.
    EXPECT_FALSE((DateTime{0, 15 * 60, true}).InRange());
}

}  // namespace
