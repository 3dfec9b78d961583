/*
 * Pulls selected numbers of a save slot into their ranges, editing the slot in place. Apply hands
 * each field to Bound, which logs and writes only when clamping changes the value; the speed
 * passes through BoundSpeed first.
 */
#include "shell/save/RecordLimits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "shell/save/Data.h"

namespace {

template <class T>
void Bound(T& value, T lowest, T highest, const char* name) {
    const T bounded = std::clamp(value, lowest, highest);
    if (bounded == value) return;
    eng::Log::Debug(std::string("Save: ") + name + " " + std::to_string(value) +
                    " is outside what the game plays; " + std::to_string(bounded) + " is used");
    value = bounded;
}

void BoundSpeed(float& speed) {
    // std::clamp would hand NaN back unchanged, because its comparisons with NaN are false.
    if (std::isnan(speed)) {
        eng::Log::Debug("Save: Sxd is not a number; 1 is used");
        speed = 1;
        return;
    }
    Bound(speed, RecordLimits::kSlowestGuests, RecordLimits::kFastestGuests, "Sxd");
}

}  // namespace

void RecordLimits::Apply(Data& slot) {
    for (::Archive& record : slot.AcctonArchive) {
        BoundSpeed(record.Sxd);
        // The explicit int64_t is needed: the literal 0 is an int, so deduction of T would
        // conflict.
        Bound<int64_t>(record.Mbo, 0, kLargestGuestPay, "Mbo");
        Bound(record.NBuId, 1, kLargestCounter, "NBuId");
        Bound(record.RoomId, 0, kLargestCounter, "RoomId");
    }
    for (::AcctonTree& tip : slot.AcctonTree) Bound(tip.state, 0, kHighestTipLevel, "tip level");
}
