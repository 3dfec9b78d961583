// Tools: the pet pack's gain, a slot list of stacks.

#include <algorithm>

#include "items/ItemTools.h"
#include "items/PackSlot.h"
#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"

namespace Tools {

namespace {

// Slot numbers are stored in the stacks, not implied by list order, so the whole list is searched.
bool SlotTaken(const std::vector<::PetGrid>& stacks, int number) {
    return std::any_of(stacks.begin(), stacks.end(),
                       [number](const ::PetGrid& s) { return s.Number == number; });
}

// Tops up the item's stacks; returns what is still left.
int FillStacks(std::vector<::PetGrid>& stacks, int id, int cap, int left) {
    for (::PetGrid& stack : stacks) {
        // Skipping stacks at or above the cap keeps the room below positive; a negative room would
        // take items away. With cap 10, a stack of 7 and 5 left, it takes 3 and passes on 2.
        if (stack.Id != id || stack.Quantity >= cap) continue;
        const int taken = std::min(cap - stack.Quantity, left);
        stack.Quantity += taken;
        left -= taken;
        if (left == 0) break;
    }
    return left;
}

// New stacks in the lowest free slots; returns what is still left.
int OpenStacks(std::vector<::PetGrid>& stacks, int id, int cap, int slots, int left) {
    // Slots count from 1. The cap test stops a cap of 0 from filling the free slots with empty
    // stacks.
    for (int number = 1; number <= slots && left > 0 && cap > 0; ++number) {
        if (SlotTaken(stacks, number)) continue;
        const int quantity = std::min(cap, left);
        stacks.push_back(::PetGrid{.Id = id, .Quantity = quantity, .Number = number});
        left -= quantity;
    }
    return left;
}

}  // namespace

void PlayerGatherPet(int id, int amount) {
    const ::Prop* row = Rows::FindById(DataManager::_Instance->prop, id);
    ::Data* slot = row ? PlayerCurretData() : nullptr;
    if (!slot || amount < 0) return;
    const ::Archive& record = eng::At(slot->AcctonArchive, 0, "player record");
    // The player's MaxPile raises the stack limit of each item by the same amount.
    const int cap = row->MaxQTY + record.MaxPile;
    int left = FillStacks(slot->petGrid, id, cap, amount);
    if (left > 0) left = OpenStacks(slot->petGrid, id, cap, record.Petgrid, left);
    if (left == 0) {
        PackSlot::ShowGain(*row, amount);
        return;
    }
    // A partial gain shows two messages: of 8 items with room for 5, it shows 5 gained and 3 left
    // behind.
    if (amount - left > 0) PackSlot::ShowGain(*row, amount - left);
    PackSlot::ShowLeftBehind(*row, left);
}

}  // namespace Tools
