/*
 * Turns the registration form into a local account. Register reads the form through the manager's
 * view, stops at the first failed check with a toast, and otherwise hashes the password, builds
 * the account, appends it to DataManager's list and saves. The view is attached after this
 * controller, so it is reached through the manager at each press and not stored in Init.
 */
#include "shell/NewRegPanel/NewRegPanelCtrl.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/PasswordHash.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "shell/DataManager.h"
#include "shell/NewRegPanel/NewRegPanelManager.h"
#include "shell/NewRegPanel/NewRegPanelView.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(NewRegPanelCtrl)

namespace {

// Text ids passed to Tools::StrHin.
constexpr int kNoPhone = 604;
constexpr int kNoCodeSent = 605;
constexpr int kNoCode = 606;
constexpr int kNoPassword = 607;
constexpr int kNoAgreement = 608;
constexpr int kTaken = 609;
constexpr int kMade = 610;
constexpr int kSlotName = 611;
constexpr int kPasswordsDiffer = 1049;

// The first failed check of the form, as its text id; nullopt when the form is complete.
std::optional<int> FormProblem(const NewRegPanelView& view) {
    const std::string password = Tools::InputText(view.PasswordInput.get());
    // The order of the checks decides which toast appears: with both phone and code empty, the
    // player sees the phone text.
    if (Tools::InputText(view.CellphoneInput.get()).empty()) return kNoPhone;
    if (Tools::InputText(view.VerifyInput.get()).empty()) return kNoCode;
    if (password.empty() || Tools::InputText(view.EnterPasswordInput.get()).empty())
        return kNoPassword;
    if (password != Tools::InputText(view.EnterPasswordInput.get())) return kPasswordsDiffer;
    // A missing toggle counts as not agreed.
    if (!view.AgreementToggle || !view.AgreementToggle->isOn()) return kNoAgreement;
    const std::string phone = Tools::InputText(view.CellphoneInput.get());
    const auto& accounts = DataManager::_Instance->acc;
    // The phone number serves as the account's name, so an exact match with an existing Account
    // refuses the form.
    if (std::any_of(accounts.begin(), accounts.end(),
                    [&](const AcctonModel& a) { return a.Account == phone; }))
        return kTaken;
    return std::nullopt;
}

}  // namespace

void NewRegPanelCtrl::Init() {
    NewRegPanelmanager = GetComponent<NewRegPanelManager>();
}

void NewRegPanelCtrl::Register() {
    const NewRegPanelView& view = *NewRegPanelmanager->NewRegPanelview;
    if (std::optional<int> problem = FormProblem(view))
        return Tools::HinPanel(Tools::StrHin(*problem));
    std::optional<std::string> hash =
        eng::PasswordHash::Hash(Tools::InputText(view.PasswordInput.get()));
    // Nothing has been stored at this point, so a failed hash leaves the account list and the save
    // as they were.
    if (!hash) {
        eng::Log::Debug("Registration: the password could not be hashed");
        return;
    }
    AcctonModel account(Tools::InputText(view.CellphoneInput.get()), std::move(*hash));
    for (int id = 0; id <= 2; ++id)
        account.AcctonData.emplace_back(id, 0, Tools::StrHin(kSlotName), 1);
    // Logged before the push_back below, which moves the account's strings away.
    eng::Log::Debug("Registered account " + account.Account);
    DataManager& holder = *DataManager::_Instance;
    holder.acc.push_back(std::move(account));
    // Saving follows the push_back so that the new account is part of what is written.
    Tools::SaveAccounts();
    Tools::HinPanel(Tools::StrHin(kMade));
}

void NewRegPanelCtrl::Get() {
    const NewRegPanelView& view = *NewRegPanelmanager->NewRegPanelview;
    Tools::HinPanel(Tools::StrHin(
        Tools::InputText(view.CellphoneInput.get()).empty() ? kNoPhone : kNoCodeSent));
}

void NewRegPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
