/*
 * Connects the find-password panel's template to its code: it looks up the widgets by path, binds
 * the three buttons to the controller and fills in the texts by string number. The manager calls
 * Init once the controller is attached.
 */
#include "shell/FindPanel/FindPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/FindPanel/FindPanelCtrl.h"
#include "shell/FindPanel/FindPanelManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(FindPanelView)

void FindPanelView::Init() {
    FindPanelmanager = GetComponent<FindPanelManager>();
    // Must come first, since binding and labelling both work on the references it fills.
    FindUI();
    EventBind();
    SetTexts();
}

void FindPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    // Paths are relative to the panel and must match the template's object names, so renaming an
    // object there means changing it here.
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    NextStepBtn = panel.FindComponent<eng::Button>("Bg/NextStepBtn");
    Send = panel.FindComponent<eng::Button>("Bg/Send");
    CellphoneInput = panel.FindComponent<eng::InputField>("Bg/CellphoneInput");
    VerificationCodeInput = panel.FindComponent<eng::InputField>("Bg/VerificationCodeInput");
    Title = panel.FindComponent<eng::Text>("Bg/Back/Text");
    Name = panel.FindComponent<eng::Text>("Bg/Image/Text");
    Acc = panel.FindComponent<eng::Text>("Bg/Acc");
    Pass = panel.FindComponent<eng::Text>("Bg/Pass");
}

void FindPanelView::EventBind() {
    using M = FindPanelManager;
    using C = FindPanelCtrl;
    // The binding gets the manager and the member that holds the controller, not the controller
    // itself.
    BindButton(BackBtn.get(), FindPanelmanager, &M::FindPanelctrl, &C::Back);
    BindButton(NextStepBtn.get(), FindPanelmanager, &M::FindPanelctrl, &C::NextStep);
    BindButton(Send.get(), FindPanelmanager, &M::FindPanelctrl, &C::Send);
}

void FindPanelView::SetTexts() {
    // Each widget is checked on its own, so one missing from the template loses its text without
    // stopping the rest.
    if (BackBtn) Tools::SetLabel(BackBtn->gameObject(), Tools::StrHin(651));
    if (NextStepBtn) Tools::SetLabel(NextStepBtn->gameObject(), Tools::StrHin(652));
    // The same string number as kSendLabel in the controller, which sets it again on a click;
    // change both together.
    if (Send) Tools::SetLabel(Send->gameObject(), Tools::StrHin(648));
    // Goes into the placeholder and not the text, so the field still counts as empty for the
    // controller's checks.
    if (CellphoneInput) CellphoneInput->placeholder = Tools::StrHin(646);
    if (VerificationCodeInput) VerificationCodeInput->placeholder = Tools::StrHin(647);
    if (Title) Title->text = Tools::StrHin(643);
    if (Name) Name->text = Tools::StrHin(611);
    if (Acc) Acc->text = Tools::StrHin(644);
    if (Pass) Pass->text = Tools::StrHin(645);
}
