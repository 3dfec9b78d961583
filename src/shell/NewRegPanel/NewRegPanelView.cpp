/*
 * Connects the registration template to its controller: widgets are found by path under the panel,
 * then the three buttons are bound to Back, Get and Register. Init must set the manager and run
 * FindUI before EventBind, because binding reads those references. The inputs and the toggle get
 * no listener here; the controller reads them when a button is pressed.
 */
#include "shell/NewRegPanel/NewRegPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/BindButton.h"
#include "shell/NewRegPanel/NewRegPanelCtrl.h"
#include "shell/NewRegPanel/NewRegPanelManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(NewRegPanelView)

void NewRegPanelView::Init() {
    NewRegPanelmanager = GetComponent<NewRegPanelManager>();
    FindUI();
    EventBind();
    if (Title) Title->text = Tools::StrHin(611);
}

void NewRegPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    GainBtn = panel.FindComponent<eng::Button>("Bg/GainBtn");
    CellphoneInput = panel.FindComponent<eng::InputField>("Bg/CellphoneInput");
    VerifyInput = panel.FindComponent<eng::InputField>("Bg/VerifyInput");
    PasswordInput = panel.FindComponent<eng::InputField>("Bg/PasswordInput");
    EnterPasswordInput = panel.FindComponent<eng::InputField>("Bg/EnterPasswordInput");
    AgreementToggle = panel.FindComponent<eng::Toggle>("Bg/AgreementToggle");
    RegisterBtn = panel.FindComponent<eng::Button>("Bg/RegisterBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
}

void NewRegPanelView::EventBind() {
    using M = NewRegPanelManager;
    using C = NewRegPanelCtrl;
    // The member pointers below name the manager's controller field and the method to run, so the
    // controller is not fetched at this point.
    const eng::Ref<M>& m = NewRegPanelmanager;
    BindButton(BackBtn.get(), m, &M::NewRegPanelctrl, &C::Back);
    BindButton(GainBtn.get(), m, &M::NewRegPanelctrl, &C::Get);
    BindButton(RegisterBtn.get(), m, &M::NewRegPanelctrl, &C::Register);
}
