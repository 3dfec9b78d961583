/*
 * Turns a balance and an amount into a Change on plain numbers, with no state of its own, so
 * storing and drawing the result is left to the caller. The checks against the cap and the balance
 * come first and the saturating arithmetic after them.
 */
#include "guests/CoinPurse.h"

#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
const char* const kMaxText = "Max";

}  // namespace

int64_t CoinPurse::SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can only overflow in the direction of b's sign, so b alone picks the bound.
    return b > 0 ? kMax : kMin;
}

int64_t CoinPurse::SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? kMax : kMin;
}

float CoinPurse::BoxWidth(int64_t balance) {
    if (balance <= 999999) return 270;
    if (balance <= 999999999) return 370;
    return 470;
}

CoinPurse::Change CoinPurse::Add(int64_t balance, int64_t amount) {
    // A full purse shows "Max" in the narrow box and takes nothing more.
    if (balance >= kCap) return {balance, kMaxText, 270.0f};
    // The refusal is silent: the balance comes back unchanged with no text. At a balance of kCap -
    // 1 the largest accepted amount gives 9223372036854775798, just under the 64-bit limit.
    if (amount > kLargestAddition) return {balance, std::nullopt, std::nullopt};
    const int64_t after = SaturatingAdd(balance, amount);
    if (after >= kCap) return {after, kMaxText, 620.0f};
    return {after, std::to_string(after), BoxWidth(after)};
}

CoinPurse::Change CoinPurse::Spend(int64_t balance, int64_t price) {
    if (balance < price) return {0, "0", std::nullopt};
    const int64_t after = SaturatingSub(balance, price);
    return {after, std::to_string(after), std::nullopt};
}

CoinPurse::Change CoinPurse::Clamp(int64_t balance) {
    // The box is sized as an addition would size it, so a long count read from the save fits.
    if (balance < 0) return {0, "0", BoxWidth(0)};
    if (balance <= kCap) return {balance, std::to_string(balance), BoxWidth(balance)};
    return {kCap, kMaxText, BoxWidth(0)};
}

std::string CoinPurse::Short(int64_t amount) {
    struct Unit {
        int64_t size;
        const char* suffix;
    };
    static constexpr Unit kUnits[] = {
        {1000000000000, "T"}, {1000000000, "G"}, {1000000, "M"}, {1000, "K"}};
    // Largest unit first, so the first match is the right one: 2500000 passes T and G and gives
    // 2M, 999 matches none.
    for (const Unit& unit : kUnits)
        if (amount >= unit.size) return std::to_string(amount / unit.size) + unit.suffix;
    return std::to_string(amount);
}
