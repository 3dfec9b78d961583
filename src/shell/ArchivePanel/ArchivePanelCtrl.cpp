/*
 * Lists the playing account's slots as rows and starts the one chosen. A clicked row writes its
 * values into type, str and Name and calls Refresh, which rebuilds the rows with the chosen one
 * marked. The start button then finds the slot again by its Id: type 0 builds a new game in it,
 * any other type but -1 upgrades what it holds. Both ways fill the slot first, then save the
 * account, then load the scene.
 */
#include "shell/ArchivePanel/ArchivePanelCtrl.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "shell/ArchivePanel/ArchiveItem.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/ArchivePanel/ArchivePanelView.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/SlotBuilder.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ArchivePanelCtrl)

namespace {

constexpr int kEmptySlotText = 2;
constexpr int kChooseFirstText = 632;
constexpr glm::vec4 kChosen{1, 0, 0, 1};
constexpr glm::vec4 kNotChosen{1, 1, 1, 1};

AcctonModel* PlayingAccount() {
    DataManager& holder = *DataManager::_Instance;
    return holder.Curret.get();
}

void ReportName(int slotId) {
    DataManager::_Instance->SetName("Na" + std::to_string(slotId));
}

}  // namespace

// The manager adds this controller before the view, so the view cannot be fetched here; the
// methods that need it ask the manager each time.
void ArchivePanelCtrl::Init() {
    ArchivePanelmanager = GetComponent<ArchivePanelManager>();
}

void ArchivePanelCtrl::Refresh() {
    // The old rows go first, even when no account is in play, so the list is then left empty.
    Cancel();
    if (AcctonModel* account = PlayingAccount())
        for (const ::Data& slot : account->AcctonData) AddRow(slot);
}

// Makes one row under the list's content and gives it the slot's values, which a click hands back
// to this controller. Without the view, its content or the row template, no row is made. A slot
// with Type 0 shows the empty-slot text in place of its name.
void ArchivePanelCtrl::AddRow(const ::Data& slot) {
    ArchivePanelView* view =
        ArchivePanelmanager ? ArchivePanelmanager->ArchivePanelview.get() : nullptr;
    if (!view || !view->Content || !view->ArchiveItem) return;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* row =
        view->ArchiveItem->Instantiate(engine.scene(), engine.resources(), view->Content.get());
    if (!row) return;
    // The slot with Id 3 gets a row named "Slot3".
    row->SetName("Slot" + std::to_string(slot.Id));
    Tools::SetLabel(row, slot.Type != 0 ? slot.DaName : Tools::StrHin(kEmptySlotText));
    if (auto* item = row->GetComponent<ArchiveItem>()) {
        item->Type = slot.Type;
        item->str = slot.Id;
        item->Name = slot.DaName;
    }
    if (auto* mark = row->FindComponent<eng::Image>("Image"))
        mark->color = slot.Id == str ? kChosen : kNotChosen;
}

void ArchivePanelCtrl::Cancel() {
    ArchivePanelView* view =
        ArchivePanelmanager ? ArchivePanelmanager->ArchivePanelview.get() : nullptr;
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) {
        // Rows go at the end of the frame; a row made now must be the only one of its name.
        child->SetName(child->name() + " (gone)");
        eng::Destroy(child.get());
    }
}

::Data* ArchivePanelCtrl::ChosenSlot() const {
    // Looks the slot up at each call, so no pointer into the account's list is held between
    // clicks.
    AcctonModel* account = PlayingAccount();
    if (!account) return nullptr;
    for (::Data& slot : account->AcctonData)
        if (slot.Id == str) return &slot;
    return nullptr;
}

void ArchivePanelCtrl::StarGame() {
    ::Data* slot = type == -1 ? nullptr : ChosenSlot();
    // Nothing chosen, or a choice the account no longer has: the panel stays for another.
    if (!slot) return Tools::HinPanel(Tools::StrHin(kChooseFirstText));
    // Cannot be null here: ChosenSlot gives a slot only when an account is in play.
    AcctonModel& account = *PlayingAccount();
    if (type == 0)
        NewGame(account, *slot);
    else
        UpgradeSlot(account, *slot);
}

// Turns an empty slot into a used one. Its record is created first, then its lists are filled, and
// the account is saved only once all of this is in place, so the save holds the complete slot.
void ArchivePanelCtrl::NewGame(AcctonModel& account, ::Data& slot) {
    const DataManager& tables = *DataManager::_Instance;
    Hide();
    slot.Type = 1;
    account.AcctonDataId = slot.Id;
    // Leaves exactly one record, whatever the list held before, so front() below is that new
    // record.
    slot.AcctonArchive.assign(1, SlotBuilder::NewRecord(slot.DaName, tables));
    SlotBuilder::FillLists(slot, tables);
    SlotBuilder::FillHomeLists(slot, tables);
    eng::Log::Debug("completed: " + std::to_string(slot.completed.size()));
    // A copy, so the scene name and guide step used below do not depend on the slot's list staying
    // unchanged during the save and the scene load.
    const ::Archive record = slot.AcctonArchive.front();
    Tools::UpdateAccount(account);
    UiManager::_Instance->InitLoadpanl(record.PlayerSence);
    // The mission start and the name are reported only for a record that begins at guide step 1.
    if (record.GuideId != 1) return;
    eng::Analytics::Current().MissionBegin("1");
    ReportName(slot.Id);
}

// Brings a used slot up to the present tables before it is played: lists first, then the record,
// the pet pack numbers and the power limit. The save comes after all of these, so it includes
// them.
void ArchivePanelCtrl::UpgradeSlot(AcctonModel& account, ::Data& slot) {
    const DataManager& tables = *DataManager::_Instance;
    account.AcctonDataId = slot.Id;
    SlotBuilder::UpgradeLists(slot, tables);
    SlotBuilder::UpgradeHomeLists(slot, tables);
    // A used slot that lost its player record starts over with a fresh one.
    if (slot.AcctonArchive.empty())
        slot.AcctonArchive.push_back(SlotBuilder::NewRecord(slot.DaName, tables));
    // Every stack keeps its place in the pet pack; only the numbering is made whole again.
    for (size_t k = 0; k < slot.petGrid.size(); ++k) slot.petGrid[k].Number = int(k) + 1;
    ::Archive& record = slot.AcctonArchive.front();
    if (const ::Level* row = Rows::FindBy(tables.level, &::Level::Lv, record.LV)) {
        // The limit is taken from the row of the record's level, and the power is cut to it. With
        // Ep 100, a power of 130 becomes 100 and one of 80 stays; without a row for the level both
        // values are left alone.
        record.MaxPlayerPower = row->Ep;
        if (record.PlayerPower > record.MaxPlayerPower) record.PlayerPower = record.MaxPlayerPower;
    }
    const std::string scene = record.PlayerSence;
    Hide();
    Tools::UpdateAccount(account);
    UiManager::_Instance->InitLoadpanl(scene);
    ReportName(slot.Id);
}

void ArchivePanelCtrl::Back() {
    Hide();
    UiManager::_Instance->InitRegisterPanel();
}

void ArchivePanelCtrl::StarGameSence() {
    ::Data* slot = type == -1 ? nullptr : ChosenSlot();
    if (!slot) return Tools::HinPanel(Tools::StrHin(kChooseFirstText));
    Hide();
    // A used slot gets no further than this: the panel is hidden and nothing is built, saved or
    // loaded.
    if (type != 0) return;
    const DataManager& tables = *DataManager::_Instance;
    AcctonModel& account = *PlayingAccount();
    slot->Type = 1;
    account.AcctonDataId = slot->Id;
    eng::Log::Debug("slot " + std::to_string(slot->Id));
    slot->AcctonArchive.assign(1, SlotBuilder::NewRecord(slot->DaName, tables));
    SlotBuilder::FillLists(*slot, tables);
    SlotBuilder::FillHomeLists(*slot, tables);
    Tools::UpdateAccount(account);
    // Loads "Main" whatever scene the new record names, whereas NewGame follows the record.
    UiManager::_Instance->InitLoadpanl("Main");
}

void ArchivePanelCtrl::Hide() {
    gameObject()->SetActive(false);
}
