/*
 * Gathers the list's widgets, sets its fixed texts and binds the back button to the controller's
 * Back, leaving the rows to be drawn later.
 */
#include "home/MailBoxPanel/MailBoxPanelView.h"

#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "home/MailBoxPanel/MailBoxPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(MailBoxPanelView)

void MailBoxPanelView::Init() {
    // Looked up first because EventBind passes it on, just as it needs the button found by FindUI.
    MailBoxPanelmanager = GetComponent<MailBoxPanelManager>();
    FindUI();
    EventBind();
}

void MailBoxPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    MailBox = panel.Find("Bg/Mail");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
    // Loaded once here and copied for each letter by Refresh, which draws no rows if this is null.
    Mail = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
    if (Title) Title->text = Tools::StrHin(kTitleText);
    if (Tips) Tips->text = Tools::StrHin(kEmptyText);
}

void MailBoxPanelView::EventBind() {
    BindButton(BackBtn.get(), MailBoxPanelmanager, &MailBoxPanelManager::MailBoxPanelctrl,
               &MailBoxPanelCtrl::Back);
}
