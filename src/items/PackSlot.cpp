/*
 * Gives the item operations one way to reach the current save slot and its pack records, and to
 * report results to the player. Hub is the gate: it throws when no slot is in play, so callers get
 * a reference they need not test.
 */
#include "items/PackSlot.h"

#include <stdexcept>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Checked.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

constexpr int kPackFullText = 519;
constexpr int kLeftBehindText = 520;

template <class Slot>
auto* RecordIn(Slot& slot, int id) {
    auto& pack = slot.AcctonProp;
    // The sign test precedes the cast, since a negative id would become a huge index. Id 7 is
    // tried at pack[7] first, then searched for.
    if (id >= 0 && static_cast<size_t>(id) < pack.size() && pack[id].Id == id) return &pack[id];
    for (auto& record : pack)
        if (record.Id == id) return &record;
    // The cast gives this return the same deduced type as the others, const or not.
    return static_cast<decltype(&pack.front())>(nullptr);
}

}  // namespace

::Data& PackSlot::Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) throw std::logic_error("items: no save slot in play");
    return *hub->playerdata;
}

int PackSlot::Capacity() {
    // Called for its throw alone; past it, _Instance is known to be set.
    Hub();  // with no slot in play there is no capacity
    return UiManager::_Instance->PlayerRecord().GridNumber;
}

::AcctonProp* PackSlot::Record(::Data& slot, int id) {
    return RecordIn(slot, id);
}

const ::AcctonProp* PackSlot::Record(const ::Data& slot, int id) {
    return RecordIn(slot, id);
}

void PackSlot::PackFullHook() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->PackFull();
}

void PackSlot::RefreshHook() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

void PackSlot::ShowGain(const ::Prop& row, int amount) {
    Tools::HinPropPanel(Tools::StrHin(row.NameTX) + " + " + std::to_string(amount));
}

void PackSlot::ShowLeftBehind(const ::Prop& row, int left) {
    Tools::HinPanel(Tools::StrHin(kPackFullText) + Tools::StrHin(kLeftBehindText) +
                    std::to_string(left) + Tools::StrHin(row.NameTX));
}
