#pragma once
// The local and UTC clocks. Either the machine's clock, or a simulated one that starts at a given
// moment and moves with game time, so a test (and --clock) gets the same dates every run.

#include <optional>

#include "platform/core/DateTime.h"

namespace eng {

class Clock {
public:
    // The machine's clock.
    Clock() = default;
    // A simulated clock starting at `start` (its offset is the local time zone's).
    explicit Clock(DateTime start) : simulatedStart_(start) {}

    DateTime NowLocal() const;
    DateTime NowUtc() const;
    bool IsSimulated() const { return simulatedStart_.has_value(); }

    // Game time passing moves a simulated clock; the machine's clock moves on its own.
    void Advance(double seconds) { elapsed_ += seconds; }
    // Moves the clock on without game time passing (offline time in tests). Works on both kinds.
    void Skip(double seconds) { skipped_ += seconds; }

private:
    std::optional<DateTime> simulatedStart_;
    double elapsed_ = 0;
    double skipped_ = 0;
};

}  // namespace eng
