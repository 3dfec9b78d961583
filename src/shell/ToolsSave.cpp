/*
 * Reads and writes files in the data directory through AccountFile. Both write paths, Save for
 * whole texts and UpdateAccount for one account, pass the result to SaveNotices and post a "save"
 * notice only on success. SaveAccounts ends in Save and SaveAccountInPlay in UpdateAccount; these
 * take the account list from the DataManager hub and write nothing without one.
 */
#include "shell/ToolsSave.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Notice.h"
#include "platform/device/Device.h"
#include "shell/DataManager.h"
#include "shell/SaveNotices.h"
#include "shell/save/AccountFile.h"

namespace Tools {

std::string AccountStr;

const std::string& AccountFolder() {
    // Without an engine the string stays empty, so a later call tries again; once filled, it is
    // not read from the device anew.
    if (AccountStr.empty())
        if (auto* engine = eng::Engine::CurrentOrNull())
            AccountStr = engine->device().DataDir().string();
    return AccountStr;
}

std::optional<std::string> LoadFile(const std::string& name) {
    auto file = AccountFile::ReadText(std::filesystem::path(AccountFolder()) / name);
    if (!file.exists || !file.readable) return std::nullopt;
    return std::move(file.text);
}

bool Save(const std::string& name, const std::string& content) {
    const auto written = AccountFile::WriteText(AccountFolder(), name, content);
    SaveNotices::Report(written);
    if (written) eng::Notice::Post("save", name);
    return bool(written);
}

void UpdateAccount(const AcctonModel& account) {
    DataManager* holder = DataManager::_Instance.get();
    if (!holder) return;
    const auto written = AccountFile::UpdateAccount(holder->acc, account, AccountFolder());
    // An unknown name ends here, before the report, as no write was due.
    if (!written.found) return;
    SaveNotices::Report(written.result);
    if (written) eng::Notice::Post("save", AccountFile::kFileName);
}

bool SaveAccounts() {
    DataManager* holder = DataManager::_Instance.get();
    if (!holder) return false;
    auto text = AccountFile::ToText(holder->acc);
    return text && Save(std::string(AccountFile::kFileName), *text);
}

void SaveAccountInPlay() {
    DataManager* holder = DataManager::_Instance.get();
    if (holder && holder->Curret) UpdateAccount(*holder->Curret);
}

}  // namespace Tools
