// Tools: the toast, the hub's "Ts" object with its text "Bg/Text" and its timer NewsTips.

#include "platform/core/Notice.h"
#include "platform/ui/Text.h"
#include "shell/NewsTips.h"
#include "shell/PendingNotices.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

constexpr float kToastSeconds = 1.5f;

NewsTips& TimerOf(eng::Object& toast) {
    auto* timer = toast.GetComponent<NewsTips>();
    return timer ? *timer : *toast.AddComponent<NewsTips>();
}

}  // namespace

void HinPanel(const std::string& text) {
    eng::Notice::Post("toast", text);
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* toast = hub ? hub->Ts.get() : nullptr;
    // Only world scenes have a toast; elsewhere the text reaches the notice log alone.
    if (!toast) return;
    if (hub->TsTe) hub->TsTe->text = text;
    NewsTips& timer = TimerOf(*toast);
    timer.BTC = kToastSeconds;
    toast->SetActive(true);
    timer.SetEnabled(true);
}

void ShowPendingNotices() {
    for (const std::string& text : PendingNotices::TakeAll()) HinPanel(text);
}

}  // namespace Tools
