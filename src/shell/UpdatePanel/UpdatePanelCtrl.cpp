#include "shell/UpdatePanel/UpdatePanelCtrl.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"
#include "shell/UpdatePanel/UpdatePanelView.h"
#include "shell/save/AccountFile.h"

ENG_REGISTER(UpdatePanelCtrl)

namespace {

const std::string kFile(AccountFile::kFileName);
constexpr const char* kHome = "Main";
constexpr int kEnterText = 329;  // by list position

// The slot an account made here starts with.
::Data FirstSlot() {
    return ::Data(1, 0, "Tovek", 1);
}

}  // namespace

void UpdatePanelCtrl::Init() {
    UpdatePanelmanager = GetComponent<UpdatePanelManager>();
}

void UpdatePanelCtrl::EnterBtn() {
    if (TakeLocalAccount()) StarGame();
}

bool UpdatePanelCtrl::TakeLocalAccount() {
    DataManager& holder = *DataManager::_Instance;
    const std::string& local = UiManager::_Instance->b;
    if (holder.Curret.ChooseByName(local)) return true;
    AcctonModel account(local, local);
    account.AcctonData.push_back(FirstSlot());
    holder.acc.push_back(std::move(account));
    if (auto text = AccountFile::ToText(holder.acc)) Tools::Save(kFile, *text);
    // What is in the file from now on is what the game plays with; a file that could not be
    // written or read back leaves the list in memory as it is.
    if (auto written = Tools::LoadFile(kFile))
        if (auto parsed = AccountFile::Parse(*written)) holder.acc = std::move(*parsed);
    eng::Analytics::Current().MissionBegin("0");
    return holder.Curret.ChooseByName(local);
}

void UpdatePanelCtrl::kae() {
    const DataManager& holder = *DataManager::_Instance;
    if (!holder.Curret || holder.Curret->AcctonData.empty()) return;
    const ::Data& slot = holder.Curret->AcctonData.front();
    Type = slot.Type;
    str = slot.Id;
    Name = slot.DaName;
}

void UpdatePanelCtrl::StarGame() {
    DataManager& holder = *DataManager::_Instance;
    if (!holder.Curret) return;
    AcctonModel& account = *holder.Curret;
    // An account kept without slots gets the slot an account made here has.
    if (account.AcctonData.empty()) account.AcctonData.push_back(FirstSlot());
    kae();
    ::Data& slot = account.AcctonData.front();
    if (Type == -1) {
        eng::Log::Debug("StarGame: the first slot cannot be played (Type -1)");
        return;
    }
    if (Type == 0)
        NewGame(account, slot);
    else
        UpgradeSlot(account, slot);
}

void UpdatePanelCtrl::NewGame(AcctonModel& account, ::Data& slot) {
    const DataManager& holder = *DataManager::_Instance;
    Hide();
    slot.Type = 1;
    account.AcctonDataId = slot.Id;
    // A slot holds exactly one player record; a stale one in an empty slot is replaced.
    slot.AcctonArchive.assign(1, SlotBuilder::NewRecord(slot.DaName, holder));
    SlotBuilder::FillLists(slot, holder);
    // The inn's rooms and the family as the save-slot panel's games have them: without their
    // records no guest could sit and no villager could be recruited.
    SlotBuilder::FillHomeLists(slot, holder);
    Tools::UpdateAttack(slot, holder);  // the tools a new game owns count from the start
    const ::Archive record = slot.AcctonArchive.front();
    Tools::UpdateAccount(account);
    UiManager& hub = *UiManager::_Instance;
    hub.Rebate = 1;
    hub.InitLoadpanl(record.PlayerSence);
    if (record.GuideId != 1) return;
    eng::Analytics::Current().MissionBegin("1");
    DataManager::_Instance->SetName("Na1");
}

void UpdatePanelCtrl::UpgradeSlot(AcctonModel& account, ::Data& slot) {
    const DataManager& holder = *DataManager::_Instance;
    account.AcctonDataId = slot.Id;
    SlotBuilder::UpgradeLists(slot, holder);
    SlotBuilder::UpgradeHomeLists(slot, holder);
    // A used slot that lost its player record starts over with a fresh one rather than
    // entering a world with none.
    if (slot.AcctonArchive.empty())
        slot.AcctonArchive.push_back(SlotBuilder::NewRecord(slot.DaName, holder));
    Tools::UpdateAttack(slot, holder);  // tools the upgrade gave count at once
    const std::string scene = SceneOf(slot);
    Hide();
    Tools::UpdateAccount(account);
    UiManager& hub = *UiManager::_Instance;
    hub.Rebate = 1;
    hub.InitLoadpanl(scene);
    DataManager::_Instance->SetName("Na1");
}

std::string UpdatePanelCtrl::SceneOf(const ::Data& slot) const {
    return homeInstead_ ? std::string(kHome) : slot.AcctonArchive.front().PlayerSence;
}

void UpdatePanelCtrl::CannotOpen(const std::string& text) {
    homeInstead_ = true;
    gameObject()->SetActive(true);
    const UpdatePanelView* view =
        UpdatePanelmanager ? UpdatePanelmanager->UpdatePanelview.get() : nullptr;
    if (view && view->QDText) view->QDText->text = text + "\n" + Tools::StrAt(kEnterText);
}

void UpdatePanelCtrl::Hide() {
    gameObject()->SetActive(false);
}
