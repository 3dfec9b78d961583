#pragma once
// A date and time as the save file keeps it: a wall-clock reading plus, when known, its UTC offset.
// Ticks are 100-nanosecond units since 0001-01-01T00:00:00 of that wall clock, the unit the game's
// clock arithmetic (seeding, offline time) is written in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31T23:59:59.9999999, the last instant the text form can hold.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    int offsetMinutes = 0;
    bool hasOffset = false;

    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              int offsetMinutes = 0, bool hasOffset = false);
    // ISO 8601: "1998-06-06T06:06:06", with optional fraction and "Z" or "+hh:mm".
    static std::optional<DateTime> Parse(std::string_view text);
    // The shortest ISO 8601 text that reads back to the same value (fraction only when non-zero).
    std::string ToIso() const;
    // Years 1..9999 and an offset within +-14:00: the values ToIso writes so that Parse reads them.
    bool InRange() const;

    // The same instant on the UTC clock (ticks minus the offset); equal to ticks without offset.
    int64_t UtcTicks() const { return ticks - int64_t(offsetMinutes) * 60 * kTicksPerSecond; }
    double SecondsSince(const DateTime& earlier) const {
        return double(UtcTicks() - earlier.UtcTicks()) / kTicksPerSecond;
    }
    // Saturates at the ends of the representable range; NaN leaves the value as it is.
    DateTime AddSeconds(double seconds) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace eng
