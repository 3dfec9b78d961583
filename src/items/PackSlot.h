#pragma once
// What the item operations share: the hub's slot and its capacity, the pack record of an item,
// the HUD's hooks, and the gain popup and the no-room toast.

#include "shell/save/Archive.h"
#include "shell/save/Data.h"
#include "shell/tables/Prop.h"

class PackSlot {
public:
    // The hub's current slot; with none the caller's operation ends (std::logic_error).
    static ::Data& Hub();
    // Archive::GridNumber of the hub's slot: the most of any one item the pack holds.
    static int Capacity();
    // The pack record of item `id`: the record at position `id` when it is that item (as the pack
    // keeps it), else the first record of the item; nullptr when the pack has none.
    static ::AcctonProp* Record(::Data& slot, int id);
    static const ::AcctonProp* Record(const ::Data& slot, int id);

    // The HUD's hooks; nothing without a HUD.
    static void PackFullHook();
    static void RefreshHook();

    // "name + amount" in the gain popup.
    static void ShowGain(const ::Prop& row, int amount);
    // The toast for what did not fit: texts 519 and 520, the amount and the item's name.
    static void ShowLeftBehind(const ::Prop& row, int left);
};
