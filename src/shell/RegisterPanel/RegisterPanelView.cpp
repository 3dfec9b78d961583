/*
 * Finds the login panel's widgets by path, connects the buttons to the controller and puts the
 * table's texts on them. Init runs these steps in that order, because binding and labelling both
 * use the references that FindUI stores. Clicks go through the manager to the controller, so the
 * view itself decides nothing.
 */
#include "shell/RegisterPanel/RegisterPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/BindButton.h"
#include "shell/RegisterPanel/RegisterPanelCtrl.h"
#include "shell/RegisterPanel/RegisterPanelManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(RegisterPanelView)

void RegisterPanelView::Init() {
    RegisterPanelmanager = GetComponent<RegisterPanelManager>();
    FindUI();
    EventBind();
    // Each text is set only when its widget was found, so a panel without one of them still gets
    // the others.
    if (NewRegBtn) Tools::SetLabel(NewRegBtn->gameObject(), Tools::StrHin(642));
    if (AccountInput) AccountInput->placeholder = Tools::StrHin(547);
    if (PasswordInput) PasswordInput->placeholder = Tools::StrHin(548);
    if (FindBtn) Tools::SetLabel(FindBtn->gameObject(), Tools::StrHin(643));
    if (RegisterBtn) Tools::SetLabel(RegisterBtn->gameObject(), Tools::StrHin(75));
}

void RegisterPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    NewRegBtn = panel.FindComponent<eng::Button>("Bg/NewRegBtn");
    TouristBtn = panel.FindComponent<eng::Button>("Bg/TouristBtn");
    AccountInput = panel.FindComponent<eng::InputField>("Bg/AccountInput");
    PasswordInput = panel.FindComponent<eng::InputField>("Bg/PasswordInput");
    FindBtn = panel.FindComponent<eng::Button>("Bg/FindBtn");
    RegisterBtn = panel.FindComponent<eng::Button>("Bg/RegisterBtn");
}

void RegisterPanelView::EventBind() {
    using M = RegisterPanelManager;
    using C = RegisterPanelCtrl;
    const eng::Ref<M>& m = RegisterPanelmanager;
    // The controller is named by a member pointer into the manager, so the view keeps no reference
    // of its own to it.
    BindButton(NewRegBtn.get(), m, &M::RegisterPanelctrl, &C::NewReg);
    BindButton(TouristBtn.get(), m, &M::RegisterPanelctrl, &C::Enter);
    BindButton(FindBtn.get(), m, &M::RegisterPanelctrl, &C::Find);
    // RegisterBtn logs in to an existing account; the way to a new one is NewRegBtn.
    BindButton(RegisterBtn.get(), m, &M::RegisterPanelctrl, &C::Register);
}
