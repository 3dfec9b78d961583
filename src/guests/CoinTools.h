#pragma once
// The coin helpers of Tools: the two operations that change the balance of the slot in play and
// keep the HUD's coin text in step, and the short money text. Neither operation saves.

#include <cstdint>
#include <string>

namespace Tools {
// Adds `TBo` coins; an addition above CoinPurse::kLargestAddition, or to a full purse, adds
// nothing.
void BoNShow(int64_t TBo);
// Pays `TBo` coins; a payment above the balance leaves 0. Callers test the price first.
void BoTShow(int64_t TBo);
// The short text of an amount: "1K", "2M", "3G", "4T", or the digits below 1000.
std::string Xians(int64_t bo);
}  // namespace Tools
