/*
 * Local time is a base moment plus the seconds added to it, and UTC is derived from that local
 * reading through its offset.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {

DateTime SystemLocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch() -
                                                                         std::chrono::seconds(t))
                        .count();
    // tm_gmtoff is in seconds east of UTC, so 7200 becomes 120 minutes.
    int offsetMinutes = int(local.tm_gmtoff / 60);
    DateTime d =
        DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec, offsetMinutes, true);
    // The civil fields stop at whole seconds; 123,456,789 ns adds 1,234,567 ticks.
    d.ticks += fraction / 100;
    return d;
}

}  // namespace

DateTime Clock::NowLocal() const {
    DateTime base = simulatedStart_ ? *simulatedStart_ : SystemLocalNow();
    // Elapsed game time counts only for a simulated start, because the system clock has already
    // moved by itself.
    double moved = skipped_ + (simulatedStart_ ? elapsed_ : 0.0);
    return base.AddSeconds(moved);
}

DateTime Clock::NowUtc() const {
    DateTime local = NowLocal();
    DateTime utc = local;
    utc.ticks = local.UtcTicks();
    utc.offsetMinutes = 0;
    return utc;
}

}  // namespace eng
