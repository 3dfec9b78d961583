/*
 * Handles the form's Enter press, reading the two inputs only to see whether they are empty. An
 * empty one leaves the panel open; otherwise a notice is shown and the panel hides.
 */
#include "shell/NewPasswrodPanel/NewPasswrodPanelCtrl.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/InputField.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelManager.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelView.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(NewPasswrodPanelCtrl)

namespace {
constexpr int kCannotReset = 1050;
}

void NewPasswrodPanelCtrl::Init() {
    NewPasswrodPanelmanager = GetComponent<NewPasswrodPanelManager>();
}

void NewPasswrodPanelCtrl::Enter() {
    // Needs the manager's Init to have attached the view, as both references are used unchecked.
    const NewPasswrodPanelView& view = *NewPasswrodPanelmanager->NewPasswrodPanelview;
    if (Tools::InputText(view.NewPasswordInput.get()).empty() ||
        Tools::InputText(view.EnterPasswordInput.get()).empty()) {
        eng::Log::Debug("密码不能为空");
        return;
    }
    Tools::HinPanel(Tools::StrHin(kCannotReset));
    gameObject()->SetActive(false);
}
