/*
 * Puts an account in play from the login panel. The guest and password ways both come down to a
 * position in DataManager's account list, which EnterAccount makes current before it opens the
 * save-slot panel. The guest way adds an account when the list holds none for this device, while
 * the password way only searches. Init has to run before Register, which reaches the input fields
 * through the stored manager.
 */
#include "shell/RegisterPanel/RegisterPanelCtrl.h"

#include "platform/scene/Registry.h"
#include "platform/services/PasswordHash.h"
#include "platform/ui/InputField.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/DataManager.h"
#include "shell/NetworkSocketManager.h"
#include "shell/RegisterPanel/RegisterPanelManager.h"
#include "shell/RegisterPanel/RegisterPanelView.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(RegisterPanelCtrl)

namespace {

constexpr int kSlotName = 611;
constexpr int kNoAccountName = 612;
constexpr int kNoPassword = 607;
constexpr int kNoSuchAccount = 613;

// A guest account: named by the device, with three empty slots numbered from 1.
AcctonModel GuestAccount(const std::string& device) {
    AcctonModel account(device, device);
    for (int id = 1; id <= 3; ++id)
        account.AcctonData.emplace_back(id, 0, Tools::StrHin(kSlotName), 1);
    return account;
}

}  // namespace

void RegisterPanelCtrl::Init() {
    RegisterPanelmanager = GetComponent<RegisterPanelManager>();
}

void RegisterPanelCtrl::Enter() {
    DataManager& holder = *DataManager::_Instance;
    const std::string& device = UiManager::_Instance->a;
    // The device's existing guest is reused, so entering twice adds no second account. The first
    // match in list order wins.
    for (size_t i = 0; i < holder.acc.size(); ++i)
        if (holder.acc[i].Account == device) return EnterAccount(i);
    holder.acc.push_back(GuestAccount(device));
    Tools::SaveAccounts();
    // The new account was pushed at the end, so its position is the size less one: with two
    // accounts before, it is entered at position 2.
    EnterAccount(holder.acc.size() - 1);
}

void RegisterPanelCtrl::Register() {
    RegisterPanelView& view = *RegisterPanelmanager->RegisterPanelview;
    const std::string name = Tools::InputText(view.AccountInput.get());
    const std::string password = Tools::InputText(view.PasswordInput.get());
    // The name is checked first, so with both fields empty only the notice about the name appears.
    if (name.empty()) return Tools::HinPanel(Tools::StrHin(kNoAccountName));
    if (password.empty()) return Tools::HinPanel(Tools::StrHin(kNoPassword));
    // Only a password registration stored can match: the guest and local accounts, whose
    // stored text is their own name, are entered by their buttons, never by a typed password.
    const std::vector<AcctonModel>& accounts = DataManager::_Instance->acc;
    // Name and password must match in the same entry. A wrong password for a known name ends in
    // the same notice as an unknown name.
    for (size_t i = 0; i < accounts.size(); ++i)
        if (accounts[i].Account == name &&
            eng::PasswordHash::Verify(accounts[i].Passwode, password))
            return EnterAccount(i);
    Tools::HinPanel(Tools::StrHin(kNoSuchAccount));
}

void RegisterPanelCtrl::EnterAccount(size_t position) {
    DataManager& holder = *DataManager::_Instance;
    // The account is chosen before the slot panel opens and refreshes, since that panel shows the
    // slots of the account in play.
    holder.Curret.Choose(position);
    UiManager& hub = *UiManager::_Instance;
    hub.InitArchivePanel();
    if (hub.ArchivePanelManager && hub.ArchivePanelManager->ArchivePanelctrl)
        hub.ArchivePanelManager->ArchivePanelctrl->Refresh();
    gameObject()->SetActive(false);
}

void RegisterPanelCtrl::NewReg() {
    UiManager::_Instance->InitNewRegPanel();
}

void RegisterPanelCtrl::Find() {
    UiManager::_Instance->InitFindPanel();
}

void RegisterPanelCtrl::SendMS() {
    if (::NetworkSocketManager* client = UiManager::_Instance->NetworkSocketManager.get())
        client->Send(1, "abcd");
}
