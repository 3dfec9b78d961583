#pragma once
// The rules of the coin balance, apart from where it is kept and shown: what an addition or a
// payment leaves, the text and coin-box width the HUD then shows, and the short form of an amount.
// Every result fits a signed 64-bit count: sums and differences saturate instead of wrapping.

#include <cstdint>
#include <optional>
#include <string>

class CoinPurse {
public:
    // At or above it the HUD shows "Max"; the HUD's start clamps the balance into 0..kCap.
    static constexpr int64_t kCap = 9000000000000000000;
    // The largest single addition accepted: kCap - 1 + it still fits in 64 bits.
    static constexpr int64_t kLargestAddition = 223372036854775799;
    static constexpr float kBoxHeight = 63;

    struct Change {
        int64_t balance = 0;
        std::optional<std::string> text;  // none: the coin text stays as it is
        std::optional<float> boxWidth;    // none: the coin box keeps its size
    };

    static Change Add(int64_t balance, int64_t amount);
    static Change Spend(int64_t balance, int64_t price);
    // What the HUD's start makes of a balance from the save, in a box its digits fit.
    static Change Clamp(int64_t balance);
    // The amount over a parked car: 1K, 2M, 3G, 4T (whole units, rounded down), or its digits.
    static std::string Short(int64_t amount);
    static float BoxWidth(int64_t balance);

private:
    static int64_t SaturatingAdd(int64_t a, int64_t b);
    static int64_t SaturatingSub(int64_t a, int64_t b);
};
