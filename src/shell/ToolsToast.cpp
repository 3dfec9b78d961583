// Tools: the toast, the hub's "Ts" object with its text "Bg/Text" and its timer NewsTips.

#include "platform/core/Notice.h"
#include "shell/NewsTips.h"
#include "shell/PendingNotices.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

NewsTips& TimerOf(eng::Object& toast) {
    auto* timer = toast.GetComponent<NewsTips>();
    return timer ? *timer : *toast.AddComponent<NewsTips>();
}

void Tell(const std::string& text, bool held) {
    eng::Notice::Post("toast", text);
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* toast = hub ? hub->Ts.get() : nullptr;
    // A scene without a toast gives the text to the notice log alone.
    if (!toast) return;
    TimerOf(*toast).Tell(hub->TsTe.get(), text, held);
    ChangeLayer(toast);  // over any panel opened since the scene began
}

}  // namespace

void HinPanel(const std::string& text) {
    Tell(text, false);
}

void ShowPendingNotices() {
    for (const std::string& text : PendingNotices::TakeAll()) Tell(text, true);
}

}  // namespace Tools
