// UiManager::JsonAccout: the accounts of the save file, read once at start-up.

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "shell/DataManager.h"
#include "shell/PendingNotices.h"
#include "shell/SaveNotices.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace {

// The name of an empty slot on a first run.
constexpr int kEmptySlotText = 611;

eng::DateTime NowUtc() {
    if (auto* engine = eng::Engine::CurrentOrNull()) return engine->clock().NowUtc();
    return eng::Clock().NowUtc();
}

}  // namespace

void UiManager::JsonAccout() {
    DataManager& holder = *DataManager::_Instance;
    auto loaded = AccountFile::ReadAccounts(Tools::AccountFolder(), NowUtc());
    SaveNotices::Reset(loaded.fileKept);
    if (loaded.source == AccountFile::Source::FirstRun)
        holder.acc = AccountFile::FirstRunAccounts(b, Tools::StrHin(kEmptySlotText));
    else
        holder.acc = std::move(loaded.accounts);
    if (!loaded.notice.empty()) PendingNotices::Push(std::move(loaded.notice));
}
