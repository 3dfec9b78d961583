#pragma once
// The stack operations the slot lists share (the pet pack's PetGrid::Number and a box's
// AcctonProp::Num are both 1-based slot numbers): find, pair, delete, move, swap, merge, split.

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/AcctonProp.h"
#include "shell/save/PetGrid.h"

namespace SlotStacks {

inline constexpr const char* kMissingStack = "合并道具不存在!";

inline int& SlotOf(::AcctonProp& stack) {
    return stack.Num;
}
inline int& SlotOf(::PetGrid& stack) {
    return stack.Number;
}

template <class Stack>
void Erase(std::vector<Stack>& stacks, const Stack* s) {
    stacks.erase(stacks.begin() + (s - stacks.data()));
}

template <class Stack>
Stack* InSlot(std::vector<Stack>& stacks, int number) {
    for (Stack& s : stacks)
        if (SlotOf(s) == number) return &s;
    return nullptr;
}

// The stacks of slots `a` and `b`, found by one scan that stops once both were seen; a later
// match seen before then replaces an earlier one.
template <class Stack>
std::pair<Stack*, Stack*> Pair(std::vector<Stack>& stacks, int a, int b) {
    Stack* first = nullptr;
    Stack* second = nullptr;
    for (Stack& s : stacks) {
        if (SlotOf(s) == a) first = &s;
        if (SlotOf(s) == b) second = &s;
        if (first && second) break;
    }
    return {first, second};
}

template <class Stack>
void Delete(std::vector<Stack>& stacks, int number) {
    for (auto it = stacks.begin(); it != stacks.end(); ++it)
        if (SlotOf(*it) == number) {
            stacks.erase(it);
            return;
        }
}

template <class Stack>
void Move(std::vector<Stack>& stacks, int from, int to) {
    if (Stack* s = InSlot(stacks, from + 1)) SlotOf(*s) = to + 1;
}

template <class Stack>
void Swap(std::vector<Stack>& stacks, int a, int b) {
    auto [first, second] = Pair(stacks, a + 1, b + 1);
    if (!first || !second) return Tools::HinPanel(kMissingStack);
    SlotOf(*first) = b + 1;
    SlotOf(*second) = a + 1;
}

template <class Stack>
void Merge(std::vector<Stack>& stacks, int from, int to) {
    // A stack poured into itself would lose its record.
    if (from == to) return;
    auto [source, target] = Pair(stacks, from + 1, to + 1);
    if (!source || !target) return Tools::HinPanel(kMissingStack);
    if (source->Id != target->Id) return eng::Log::Debug("合并道具类型不相同!");
    const ::Prop* row = nullptr;
    for (const ::Prop& p : DataManager::_Instance->prop)
        if (p.Id == target->Id) {
            row = &p;
            break;
        }
    if (!row) return eng::Log::Debug("道具表中无此道具！");
    const int cap = row->MaxQTY + UiManager::_Instance->PlayerRecord().MaxPile;
    const int sum = source->Quantity + target->Quantity;
    if (target->Quantity == cap || source->Quantity == cap) {
        std::swap(source->Quantity, target->Quantity);
    } else if (sum > cap) {
        target->Quantity = cap;
        source->Quantity = sum - cap;
    } else {
        target->Quantity = sum;
        Erase(stacks, source);
    }
}

// Halves stack `s` of `stacks` (an odd count keeps the larger half) into a new stack in cell
// `place`.
template <class Stack>
void SplitStack(std::vector<Stack>& stacks, Stack* s, int place) {
    if (!s || s->Quantity <= 1) return;
    const int q = s->Quantity;
    const int split = q % 2 == 1 ? (q - 1) / 2 : q / 2;
    s->Quantity = q - split;
    Stack added = *s;
    added.Quantity = split;
    SlotOf(added) = place + 1;
    stacks.push_back(added);
}

// A tidy's pass for records[j]: the later stacks of its item pour into it, in list order, until
// it holds `cap`. Returns how many later stacks it emptied; they keep their records at 0.
inline int PourLaterInto(std::vector<::AcctonProp>& records, size_t j, int cap) {
    int emptied = 0;
    for (size_t l = j + 1; l < records.size(); ++l) {
        ::AcctonProp& later = records[l];
        if (later.Id != records[j].Id || later.Quantity >= cap || later.Quantity <= 0) continue;
        const int sum = records[j].Quantity + later.Quantity;
        if (sum > cap) {
            records[j].Quantity = cap;
            later.Quantity = sum - cap;
            break;
        }
        records[j].Quantity = sum;
        later.Quantity = 0;
        ++emptied;
    }
    return emptied;
}

// A tidy's numbering: cells 1.. in list order, then for every pair in list order the later
// record's cell goes to the earlier one when its id is lower.
inline void NumberById(std::vector<::AcctonProp>& records) {
    for (size_t i = 0; i < records.size(); ++i) records[i].Num = static_cast<int>(i) + 1;
    for (size_t p = 0; p < records.size(); ++p)
        for (size_t q = p + 1; q < records.size(); ++q)
            if (records[q].Id < records[p].Id) std::swap(records[p].Num, records[q].Num);
}

}  // namespace SlotStacks
