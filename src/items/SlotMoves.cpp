// Tools: the moves of stacks between the pack, the pet pack and a storage box, the box's tidy,
// the box helpers by building id, the free-cell tests and the loss on death.

#include <algorithm>
#include <chrono>

#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelManager.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "items/ItemTools.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "items/PackSlot.h"
#include "items/SlotStacks.h"
#include "items/SlotTools.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace Tools {

using namespace SlotStacks;

namespace {

int StackCap(int id) {
    return PropMaxPile(id) + UiManager::_Instance->PlayerRecord().MaxPile;
}

// Pours `amount` of item `id` into the item's stacks below the cap, in list order; returns what
// is left over.
int Pour(std::vector<::AcctonProp>& stacks, int id, int amount) {
    const int cap = StackCap(id);
    for (::AcctonProp& s : stacks) {
        if (amount <= 0) break;
        if (s.Id != id || s.Quantity >= cap) continue;
        const int sum = s.Quantity + amount;
        s.Quantity = std::min(sum, cap);
        amount = sum - s.Quantity;
    }
    return amount;
}

// Adds up to the capacity to the pack's count of item `id`; returns what it took.
int IntoPack(int id, int amount) {
    ::AcctonProp* record = PackSlot::Record(PackSlot::Hub(), id);
    if (!record) return 0;
    const int taken = std::clamp(PackSlot::Capacity() - record->Quantity, 0, amount);
    record->Quantity += taken;
    return taken;
}

// What of the stack in slot `number` fits into the pack goes there; the rest stays.
template <class Stack>
bool StackToPack(std::vector<Stack>& stacks, int number) {
    Stack* s = InSlot(stacks, number);
    if (!s) return false;
    const int taken = IntoPack(s->Id, s->Quantity);
    s->Quantity -= taken;
    if (s->Quantity <= 0) Erase(stacks, s);
    return taken > 0;
}

// The pack's count of item `id` as one stack: at most the item's cap. Null when none is held.
::AcctonProp* HeldStack(int id, int& amount) {
    ::AcctonProp* record = PackSlot::Record(PackSlot::Hub(), id);
    if (!record || record->Quantity <= 0) return nullptr;
    amount = std::min(record->Quantity, StackCap(id));
    return record;
}

::Architecture* FirstBox(int id) {
    for (::Architecture& a : PackSlot::Hub().PlayerArchitecture)
        if (a.ID == id) return &a;
    return nullptr;
}

bool HasEmptyCell(const eng::Object* grid) {
    if (!grid) return false;
    for (const auto& cell : grid->children()) {
        if (cell->destroyPending()) continue;
        const auto& held = cell->children();
        if (std::none_of(held.begin(), held.end(),
                         [](const auto& c) { return !c->destroyPending() && c->activeSelf(); }))
            return true;
    }
    return false;
}

}  // namespace

bool PackToPet(int id, int free) {
    int amount = 0;
    ::AcctonProp* record = free >= 0 ? HeldStack(id, amount) : nullptr;
    if (!record) return false;
    PackSlot::Hub().petGrid.push_back(::PetGrid{.Id = id, .Quantity = amount, .Number = free + 1});
    record->Quantity -= amount;
    return true;
}

bool PackToBox(::Architecture& box, int id, int free) {
    int amount = 0;
    ::AcctonProp* record = HeldStack(id, amount);
    if (!record) return false;
    if (free >= 0) {
        box.prop.push_back(::AcctonProp{id, amount, free + 1});
        record->Quantity -= amount;
        return true;
    }
    const int left = Pour(box.prop, id, amount);
    record->Quantity -= amount - left;
    return left != amount;
}

bool PetToPack(int number) {
    return StackToPack(PackSlot::Hub().petGrid, number);
}

bool BoxToPack(::Architecture& box, int number) {
    return StackToPack(box.prop, number);
}

bool PetToBox(::Architecture& box, int number, int free) {
    std::vector<::PetGrid>& pets = PackSlot::Hub().petGrid;
    ::PetGrid* s = free >= 0 ? InSlot(pets, number) : nullptr;
    if (!s) return false;
    box.prop.push_back(::AcctonProp{s->Id, s->Quantity, free + 1});
    Erase(pets, s);
    return true;
}

bool BoxToPet(::Architecture& box, int number, int free) {
    ::AcctonProp* s = free >= 0 ? InSlot(box.prop, number) : nullptr;
    if (!s) return false;
    PackSlot::Hub().petGrid.push_back(
        ::PetGrid{.Id = s->Id, .Quantity = s->Quantity, .Number = free + 1});
    Erase(box.prop, s);
    return true;
}

void TidyBox(::Architecture& box) {
    std::vector<::AcctonProp>& records = box.prop;
    const int extra = UiManager::_Instance->PlayerRecord().MaxPile;
    int emptied = 0;
    for (size_t j = 0; j < records.size(); ++j) {
        const ::Prop* row = nullptr;
        for (const ::Prop& p : DataManager::_Instance->prop)
            if (p.Id == records[j].Id) {
                row = &p;
                break;
            }
        const int cap = row ? row->MaxQTY + extra : 0;
        if (records[j].Quantity < 1 || records[j].Quantity >= cap) continue;
        emptied += PourLaterInto(records, j, cap);
    }
    for (int e = 0; e < emptied; ++e) {
        auto empty = std::find_if(records.begin(), records.end(),
                                  [](const ::AcctonProp& r) { return r.Quantity == 0; });
        if (empty != records.end()) records.erase(empty);
    }
    NumberById(records);
}

void PlayerGridPakc(int str, int number) {
    BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub();
    ::Architecture* box = panel ? FirstBox(panel->str) : nullptr;
    int amount = 0;
    ::AcctonProp* record = box ? HeldStack(str, amount) : nullptr;
    if (!record) return;
    box->prop.push_back(::AcctonProp{str, amount, number});
    record->Quantity -= amount;
}

void PlayerGridPakcTwo(int str, int) {
    BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub();
    if (::Architecture* box = panel ? FirstBox(panel->str) : nullptr)
        StackToPack(box->prop, str + 1);
}

bool Grid() {
    BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub();
    BoxPanelView* view = panel ? panel->View() : nullptr;
    return view && HasEmptyCell(view->Content.get());
}

bool Pack() {
    UiManager* hub = UiManager::_Instance.get();
    PackPanelView* view =
        hub && hub->PackPanelManager ? hub->PackPanelManager->PackPanelview.get() : nullptr;
    return view && HasEmptyCell(view->Content.get());
}

void LoseOnDeath(eng::Random& random) {
    for (::AcctonProp& record : PackSlot::Hub().AcctonProp)
        if (random.Range(-5, 5) > 0) record.Quantity = 0;
}

void PlayerDie() {
    // One seed for the whole roll: a seed per record within one clock tick would give every
    // record the same draw, so either everything or nothing would be lost.
    eng::Random& random = eng::Random::Shared();
    random.Seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    LoseOnDeath(random);
}

}  // namespace Tools
