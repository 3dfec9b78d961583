/*
 * Converts between one tick count and calendar fields, ISO text and shifted times. Ticks split by
 * floor division into a day number and a time of day, and the day number, moved to the 1970 epoch,
 * becomes a year, month and day by integer arithmetic. Parsing runs the other way: a cursor-based
 * reader checks the layout, FromCivil builds the ticks and the fraction is added last. The field
 * getters recompute from ticks on each call, so there is no cached value to keep in step.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01, the epoch the civil arithmetic below counts from.
constexpr int64_t kDaysTo1970 = 719'162;
constexpr int kMaxOffsetMinutes = 14 * 60;

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years: -1 gives era -1 and year 399 within it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before the month: March 0,
    // April 31, May 61.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives day 0.
    return era * 146097 + doe - 719468;
}

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they belong to, undoing the shift in
    // DaysFromCivil.
    return Civil{yoe + era * 400 + (month <= 2), month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // C++ division truncates toward zero. Tick -1 must fall on day -1, not day 0, so that
    // TimeOfDay stays within 0 and one day for negative ticks too.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t DayOf(int64_t ticks) {
    return FloorDiv(ticks, kTicksPerDay);
}
int64_t TimeOfDay(int64_t ticks) {
    return ticks - DayOf(ticks) * kTicksPerDay;
}
Civil CivilOf(int64_t ticks) {
    return CivilFromDays(DayOf(ticks) - kDaysTo1970);
}

bool IsLeap(int y) {
    // 2000 is a leap year and 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// A strict left-to-right reader of the fixed ISO 8601 layout.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    // The cursor moves only on success, but value may hold a partial number after a failure.
    bool Digits(int count, int& value) {
        // pos_ never passes the end, so this unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < size_t(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + size_t(i)];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        pos_ += size_t(count);
        return true;
    }
    bool Literal(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // ".fffffff": 1 to 7 digits, as ticks.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        // A missing fraction is valid and reads as zero.
        if (!Literal('.')) return true;
        int count = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (++count > 7) return false;
            ticks = ticks * 10 + (text_[pos_++] - '0');
        }
        // Scales short fractions up to ticks: ".5" reads as 5 and becomes 5,000,000, half a
        // second.
        for (int i = count; i < 7; ++i) ticks *= 10;
        // A dot with no digit after it is rejected.
        return count > 0;
    }
    // "", "Z", "+hh:mm" or "-hh:mm".
    bool Offset(int& minutes, bool& present) {
        minutes = 0;
        present = false;
        if (AtEnd()) return true;
        present = true;
        if (Literal('Z')) return true;
        // The sign has to be looked at before Literal consumes it.
        const bool negative = pos_ < text_.size() && text_[pos_] == '-';
        if (!Literal('+') && !Literal('-')) return false;
        int hours = 0, mins = 0;
        if (!Digits(2, hours) || !Literal(':') || !Digits(2, mins) || mins > 59) return false;
        minutes = (hours * 60 + mins) * (negative ? -1 : 1);
        // Two digits allow hours up to 99, so the total is limited here: "+14:00" is 840 and
        // passes, "+14:01" fails.
        return std::abs(minutes) <= kMaxOffsetMinutes;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Expects a value from 0 to 99.
void AppendTwo(std::string& out, int value) {
    out += char('0' + value / 10);
    out += char('0' + value % 10);
}

}  // namespace

// Does not validate its fields. Time parts are simply summed, so a second of 60 carries into the
// next minute.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int offsetMinutes, bool hasOffset) {
    const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    const int64_t seconds = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
    return DateTime{days * kTicksPerDay + seconds * kTicksPerSecond, offsetMinutes, hasOffset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool layout = in.Digits(4, year) && in.Literal('-') && in.Digits(2, month) &&
                        in.Literal('-') && in.Digits(2, day) && in.Literal('T') &&
                        in.Digits(2, hour) && in.Literal(':') && in.Digits(2, minute) &&
                        in.Literal(':') && in.Digits(2, second);
    // The month is checked before DaysInMonth, which uses it as an array index.
    if (!layout || year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    int offset = 0;
    bool hasOffset = false;
    if (!in.Fraction(fraction) || !in.Offset(offset, hasOffset) || !in.AtEnd()) return std::nullopt;
    // Ticks stay on the wall clock as written; the offset is stored beside them, not subtracted.
    DateTime result = FromCivil(year, month, day, hour, minute, second, offset, hasOffset);
    result.ticks += fraction;
    return result;
}

std::string DateTime::ToIso() const {
    char head[64];
    const Civil date = CivilOf(ticks);
    std::snprintf(head, sizeof head, "%04lld-%02d-%02dT%02d:%02d:%02d", (long long)date.year,
                  date.month, date.day, Hour(), Minute(), Second());
    std::string out = head;
    int64_t fraction = TimeOfDay(ticks) % kTicksPerSecond;
    if (fraction != 0) {
        char digits[24];
        // Padding to seven digits keeps leading zeros, so 1 tick prints as ".0000001" and
        // 5,000,000 is trimmed to ".5".
        std::snprintf(digits, sizeof digits, "%07lld", (long long)fraction);
        const std::string_view text(digits, 7);
        out += '.';
        out += text.substr(0, text.find_last_not_of('0') + 1);
    }
    // Text that was read with "Z" is written back as "+00:00".
    if (hasOffset) {
        out += offsetMinutes < 0 ? '-' : '+';
        const int magnitude = std::abs(offsetMinutes);
        AppendTwo(out, magnitude / 60 % 100);
        out += ':';
        AppendTwo(out, magnitude % 60);
    }
    return out;
}

bool DateTime::InRange() const {
    return ticks >= 0 && ticks <= kMaxTicks && std::abs(offsetMinutes) <= kMaxOffsetMinutes;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime result = *this;
    if (std::isnan(seconds)) return result;
    // Saturate at the representable range instead of overflowing the tick count.
    const double moved =
        std::clamp(seconds * double(kTicksPerSecond), -double(kMaxTicks), double(kMaxTicks));
    // Both terms are now at most about 3.16e18, so their sum stays below the int64_t limit near
    // 9.22e18 and can be clamped afterwards.
    const int64_t start = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    result.ticks = std::clamp<int64_t>(start + std::llround(moved), 0, kMaxTicks);
    return result;
}

int DateTime::Year() const {
    return int(CivilOf(ticks).year);
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}
int DateTime::Hour() const {
    return int(TimeOfDay(ticks) / (60 * kTicksPerMinute));
}
int DateTime::Minute() const {
    return int(TimeOfDay(ticks) / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return int(TimeOfDay(ticks) / kTicksPerSecond % 60);
}

}  // namespace eng
