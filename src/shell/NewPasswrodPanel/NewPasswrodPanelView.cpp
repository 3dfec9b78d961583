/*
 * Finds the panel's widgets by path, routes the enter button to the controller's Enter and fills
 * the captions from text ids. Init keeps that order because binding and captions both work on the
 * references FindUI stores. The manager is looked up on this same object, so it must already be
 * attached there.
 */
#include "shell/NewPasswrodPanel/NewPasswrodPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelCtrl.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(NewPasswrodPanelView)

void NewPasswrodPanelView::Init() {
    NewPasswrodPanelmanager = GetComponent<NewPasswrodPanelManager>();
    FindUI();
    EventBind();
    // Each widget is tested before use, so a template that lacks one loses only that caption.
    if (EnterBtn) Tools::SetLabel(EnterBtn->gameObject(), Tools::StrHin(603));
    if (NewPasswordInput) NewPasswordInput->placeholder = Tools::StrHin(548);
    if (EnterPasswordInput) EnterPasswordInput->placeholder = Tools::StrHin(656);
    if (Title) Title->text = Tools::StrHin(653);
    if (Pass) Pass->text = Tools::StrHin(654);
    if (PassT) PassT->text = Tools::StrHin(655);
}

void NewPasswrodPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    EnterBtn = panel.FindComponent<eng::Button>("Bg/EnterBtn");
    NewPasswordInput = panel.FindComponent<eng::InputField>("Bg/NewPasswordInput");
    EnterPasswordInput = panel.FindComponent<eng::InputField>("Bg/EnterPasswordInput");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
    Pass = panel.FindComponent<eng::Text>("Bg/Pass");
    PassT = panel.FindComponent<eng::Text>("Bg/PassT");
}

void NewPasswrodPanelView::EventBind() {
    // The controller is named by a member pointer on the manager, so it is not fetched here.
    BindButton(EnterBtn.get(), NewPasswrodPanelmanager,
               &NewPasswrodPanelManager::NewPasswrodPanelctrl, &NewPasswrodPanelCtrl::Enter);
}
