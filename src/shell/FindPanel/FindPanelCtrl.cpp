/*
 * Handles the clicks of the find-password panel. The view's buttons lead to Send, NextStep and
 * Back, which reach the input fields through the manager.
 */
#include "shell/FindPanel/FindPanelCtrl.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/FindPanel/FindPanelManager.h"
#include "shell/FindPanel/FindPanelView.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(FindPanelCtrl)

namespace {
constexpr int kNoPhone = 604;
constexpr int kSendLabel = 648;
constexpr int kNoCodeHere = 650;
}  // namespace

void FindPanelCtrl::Init() {
    // Only the manager is kept, because the view does not exist yet when this runs; the handlers
    // look it up at each click.
    FindPanelmanager = GetComponent<FindPanelManager>();
}

void FindPanelCtrl::Send() {
    const FindPanelView& view = *FindPanelmanager->FindPanelview;
    // An empty phone field ends the click here with its own hint, before the button is touched.
    if (Tools::InputText(view.CellphoneInput.get()).empty())
        return Tools::HinPanel(Tools::StrHin(kNoPhone));
    if (view.Send) Tools::SetLabel(view.Send->gameObject(), Tools::StrHin(kSendLabel));
    Tools::HinPanel(Tools::StrHin(kNoCodeHere));
}

void FindPanelCtrl::NextStep() {
    const FindPanelView& view = *FindPanelmanager->FindPanelview;
    // Both fields must hold some text; their format is not examined.
    if (Tools::InputText(view.CellphoneInput.get()).empty() ||
        Tools::InputText(view.VerificationCodeInput.get()).empty()) {
        eng::Log::Debug("信息没有填完整");
        return;
    }
    UiManager::_Instance->InitNewPasswrodPanel();
}

void FindPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
