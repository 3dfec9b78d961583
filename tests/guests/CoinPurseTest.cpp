// The coin rules: additions, payments, the HUD's start clamp and the short form.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "guests/CoinPurse.h"

namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

// One row of the rule table. The three rules share one function pointer type, so a single loop can
// check balance, text and box width together.
struct Case {
    const char* what;
    CoinPurse::Change (*op)(int64_t, int64_t);
    int64_t balance, amount;
    int64_t after;
    // An empty optional expects that the rule returns no new text at all, which differs from
    // returning an empty one; an empty width likewise means no new box width.
    std::optional<std::string> text;
    std::optional<float> width;
};

// Gives the one-argument Clamp the shape of Add and Spend. The second argument is ignored, so the
// clamp rows pass 0.
CoinPurse::Change Clamp(int64_t balance, int64_t) {
    return CoinPurse::Clamp(balance);
}

}  // namespace

TEST(CoinPurse, AdditionsPaymentsAndTheStartClampFollowTheirRules) {
    using C = CoinPurse;
    // One auto declaration compiles only while Add and Spend have the same signature.
    const auto add = &C::Add, spend = &C::Spend;
    // The boundary rows come in pairs: adding 223372036854775799 to 100 works, while one coin more
    // is refused and the balance stays 100. Even a purse one below the cap can take that largest
    // addition, because 8999999999999999999 + 223372036854775799 = 9223372036854775798 still fits
    // in int64_t.
    const Case cases[] = {
        {"a new box width at a million", add, 999995, 5, 1000000, "1000000", 370},
        {"narrow box below a million", add, 10, 5, 15, "15", 270},
        {"wide box above 999999999", add, 999999999, 1, 1000000000, "1000000000", 470},
        {"reaching the cap", add, 8999999999999999990, 10, C::kCap, "Max", 620},
        {"a full purse takes nothing", add, C::kCap, 1, C::kCap, "Max", 270},
        {"too large an addition", add, 100, 223372036854775800, 100, std::nullopt, std::nullopt},
        {"the largest addition", add, 100, 223372036854775799, 223372036854775899,
         "223372036854775899", 470},
        {"the largest addition to the fullest purse", add, C::kCap - 1, C::kLargestAddition,
         C::kCap - 1 + C::kLargestAddition, "Max", 620},
        {"an addition of 0 redraws", add, 42, 0, 42, "42", 270},
        {"a negative amount cannot wrap", add, kI64Min + 5, -10, kI64Min, std::to_string(kI64Min),
         270},
        {"a payment above the balance", spend, 60, 100, 0, "0", std::nullopt},
        {"paying it all", spend, 60, 60, 0, "0", std::nullopt},
        {"a payment", spend, 1000, 1, 999, "999", std::nullopt},
        {"a negative price cannot wrap", spend, kI64Max - 1, -10, kI64Max, std::to_string(kI64Max),
         std::nullopt},
        {"a debt is cleared at the start", Clamp, -5, 0, 0, "0", 270},
        {"an eleven-digit count from the save gets the wide box", Clamp, 12345678901, 0,
         12345678901, "12345678901", 470},
        {"the cap itself shows its digits", Clamp, C::kCap, 0, C::kCap, "9000000000000000000", 470},
        {"above the cap", Clamp, C::kCap + 1, 0, C::kCap, "Max", 270},
    };
    for (const Case& c : cases) {
        const CoinPurse::Change got = c.op(c.balance, c.amount);
        EXPECT_EQ(got.balance, c.after) << c.what;
        EXPECT_EQ(got.text, c.text) << c.what;
        EXPECT_EQ(got.boxWidth, c.width) << c.what;
    }
}

TEST(CoinPurse, TheShortFormRoundsDownToWholeUnits) {
    // Division cuts the rest off, so 1999999 is 1M and not 2M. Amounts below 1000 and the negative
    // one keep their digits, and T is the largest unit, which is why the greatest value has seven
    // digits before it.
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"},          {1000, "1K"},     {1999999, "1M"}, {999999999999, "999G"},
        {1000000000000, "1T"}, {-5000, "-5000"}, {0, "0"},        {kI64Max, "9223372T"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CoinPurse::Short(amount), text) << amount;
}
