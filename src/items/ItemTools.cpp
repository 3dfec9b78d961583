// Tools: the pack's counts, its gains and costs, the room tests and the item lookups.

#include "items/ItemTools.h"

#include <map>
#include <string>

#include "items/PackSlot.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"

namespace Tools {

namespace {

constexpr int kPileWithoutRow = 20;

// A missing record counts as 0, so callers need no null test.
int CountIn(const ::Data& slot, int id) {
    const ::AcctonProp* record = PackSlot::Record(slot, id);
    return record ? record->Quantity : 0;
}

const ::Prop* PropRow(int id) {
    return Rows::FindById(DataManager::_Instance->prop, id);
}

}  // namespace

void PlayerGatherTWO(int id, int amount) {
    const ::Prop* row = PropRow(id);
    // Refuses an item without a row and a negative amount, which would otherwise lower the count.
    if (!row || amount < 0) return;
    const int cap = PackSlot::Capacity();
    int left = amount;
    if (::AcctonProp* record = PackSlot::Record(PackSlot::Hub(), id);
        record && record->Quantity < cap) {
        // With capacity 30, 25 held and 8 gained, the room is 5: the record goes to 30, the gain
        // popup shows 5 and 3 are left behind. A gain of exactly 5 still fits and returns early.
        const int room = cap - record->Quantity;
        if (room >= left) {
            record->Quantity += left;
            PackSlot::ShowGain(*row, amount);
            return;
        }
        left -= room;
        record->Quantity = cap;
    }
    // Reached only when not all of the amount was placed, including when the record is missing or
    // already full; then left still equals amount and no gain is shown.
    if (PackFullMax()) PackSlot::PackFullHook();
    if (amount - left > 0) PackSlot::ShowGain(*row, amount - left);
    PackSlot::ShowLeftBehind(*row, left);
}

void PlayerCosProp(int id, int amount) {
    // A negative amount would otherwise raise the count, because subtracting it adds items.
    if (amount <= 0) return;
    ::AcctonProp* record = PackSlot::Record(PackSlot::Hub(), id);
    int owed = amount;
    if (record) {
        // Takes what there is and only logs the shortfall, so a caller that needs all or nothing
        // must test the counts first, as PlayerDeduct does.
        const int taken = std::min(record->Quantity, owed);
        record->Quantity -= taken;
        owed -= taken;
    }
    if (owed > 0) eng::Log::Debug("背包道具不够");
}

bool PlayerDeduct(int objectId) {
    const ::Item* row = Rows::FindBy(DataManager::_Instance->item, &::Item::ObjectId, objectId);
    if (!row) return false;
    const std::pair<int, int> pairs[] = {
        {row->PropAId, row->PropAQTY}, {row->PropBId, row->PropBQTY},
        {row->PropCId, row->PropCQTY}, {row->PropDId, row->PropDQTY},
        {row->PropEId, row->PropEQTY}, {row->PropFId, row->PropFQTY}};
    // A material named twice must be held for both pairs together before anything is paid.
    std::map<int, int> needed;
    // Pairs of item 4 with 3 and item 4 with 2 add up to 5, so holding 4 is refused although each
    // pair alone would pass. Pairs with no quantity are left out.
    for (auto [item, quantity] : pairs)
        if (quantity > 0) needed[item] += quantity;
    for (auto [item, quantity] : needed)
        if (!PlayerPackMackNumber(item, quantity)) return false;
    // Runs only after every total has passed. Paying pair by pair takes the same totals, and
    // PlayerCosProp ignores the pairs with no quantity.
    for (auto [item, quantity] : pairs) PlayerCosProp(item, quantity);
    return true;
}

bool PlayerPackMackNumber(int id, int amount) {
    const ::Data* slot = PlayerCurretData();
    // Without a slot nothing is held, so only a demand of zero or less is met.
    if (!slot) return amount <= 0;
    return eng::At(slot->AcctonProp, id, "pack").Quantity >= amount;
}

int PropNum(int id) {
    const ::Data* slot = PlayerCurretData();
    return slot ? CountIn(*slot, id) : 0;
}

int NowPropNum(int id) {
    return CountIn(PackSlot::Hub(), id);
}

bool PutPackPropNum(int id, int amount) {
    if (!PropRow(id)) return false;
    // The comparison is strict: with capacity 30 and 25 held, 4 fits and 5 does not, whereas
    // InPack would answer 5 for the same 5.
    return amount < PackSlot::Capacity() - NowPropNum(id);
}

int InPack(int id, int amount) {
    if (!PropRow(id)) return 0;
    const int room = PackSlot::Capacity() - NowPropNum(id);
    // A count already above the capacity leaves no room, never a negative amount.
    if (room <= 0) return 0;
    // With capacity 30 and 25 held, asking for 8 gives 5 and asking for 3 gives 3.
    return std::min(room, amount);
}

bool PackFullMax() {
    // The size is cast to a signed type so that the comparison with the capacity is signed.
    return static_cast<int64_t>(PackSlot::Hub().AcctonProp.size()) >= PackSlot::Capacity();
}

int PropName(int id) {
    const ::Prop* row = PropRow(id);
    return row ? row->NameTX : 0;
}

int PropIcon(int id) {
    const ::Prop* row = PropRow(id);
    return row ? row->IconId : 0;
}

int PropMaxPile(int id) {
    const ::Prop* row = PropRow(id);
    return row ? row->MaxQTY : kPileWithoutRow;
}

void UpPron(int id, int amount) {
    const int held = eng::At(PackSlot::Hub().AcctonProp, id, "pack").Quantity;
    // Uses the same strict limit as PutPackPropNum, so an amount that would exactly fill the room
    // shows no popup. The count itself is not changed.
    if (amount >= PackSlot::Capacity() - held) return;
    const ::Prop& row = eng::At(DataManager::_Instance->prop, id, "Prop");
    PackSlot::ShowGain(row, amount);
}

}  // namespace Tools
