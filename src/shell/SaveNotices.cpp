#include "shell/SaveNotices.h"

#include <utility>

#include "shell/PendingNotices.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

SaveNotices::Health& SaveNotices::State() {
    static Health health;
    return health;
}

void SaveNotices::Reset(bool fileKept) {
    State() = Health{false, fileKept};
}

std::string SaveNotices::FailureText(const std::string& error) {
    // The system's reason is the last part of the error ("...: No space left on device").
    const size_t colon = error.rfind(": ");
    const std::string reason = colon == std::string::npos ? error : error.substr(colon + 2);
    return "Your game could not be saved (" + reason +
           "). Play goes on, and the game keeps trying to save.";
}

void SaveNotices::Report(const eng::FileResult& written) {
    Health& health = State();
    if (written.ok) {
        if (health.failing) Show(kSavedAgain);
        health.failing = false;
        return;
    }
    if (!health.failing && !health.fileKept) Show(FailureText(written.error));
    health.failing = true;
}

void SaveNotices::Show(std::string text) {
    // A toast where there is one; otherwise the hub shows it once a scene has its toast.
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->Ts)
        Tools::HinPanel(text);
    else
        PendingNotices::Push(std::move(text));
}
