#pragma once
// The values of a save slot that play divides, multiplies or counts from, brought into the range
// the game can play once, when the slot comes into play. A value inside its range is left as it
// is; one outside becomes the nearest bound (a speed that is not a number becomes 1), with a debug
// line, and the next save writes the bounded value.

#include <cstdint>

struct Data;

class RecordLimits {
public:
    // The guests' walking-speed factor: at 0 or below they never arrive and pile up.
    static constexpr float kSlowestGuests = 0.25f;
    static constexpr float kFastestGuests = 8.0f;
    // A guest's base payment: never taken from the balance, and small enough that a seat fee
    // with the highest tip level stays far inside 64 bits.
    static constexpr int64_t kLargestGuestPay = 1'000'000'000'000;
    static constexpr int kHighestTipLevel = 1000;
    // The build-step and room counters, which play steps back from and on from.
    static constexpr int kLargestCounter = 1'000'000;

    static void Apply(Data& slot);
};
