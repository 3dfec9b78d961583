/*
 * Finds the letter panel's widgets, writes the fixed title and button labels, and binds the
 * buttons to MailPanelCtrl. FindUI has to run before EventBind, which uses the buttons it stores.
 * The controller later reads the same widgets through the manager to fill in a letter.
 */
#include "home/MailPanel/MailPanelView.h"

#include "home/MailPanel/MailPanelCtrl.h"
#include "home/MailPanel/MailPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(MailPanelView)

void MailPanelView::Init() {
    // Fetched first, because the bindings made in EventBind go through it to the controller.
    MailPanelmanager = GetComponent<MailPanelManager>();
    FindUI();
    EventBind();
}

// The paths start at the panel object and must match the names in its template. Only the title and
// the button labels are written here; the other texts change with the letter and are left to the
// controller.
void MailPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    HeadIcon = panel.FindComponent<eng::Image>("Bg/HeadIcon");
    MailText = panel.FindComponent<eng::Text>("Bg/MailText");
    Name = panel.FindComponent<eng::Text>("Bg/Name");
    Text = panel.FindComponent<eng::Text>("Bg/Text");
    MailGold = panel.FindComponent<eng::Text>("Bg/Gold");
    ON = panel.FindComponent<eng::Button>("Bg/ON");
    OFF = panel.FindComponent<eng::Button>("Bg/OFF");
    Del = panel.FindComponent<eng::Button>("Bg/Del");
    if (Title) Title->text = Tools::StrHin(kTitleText);
    const std::pair<eng::Button*, int> labels[] = {
        {ON.get(), kOnLabel}, {OFF.get(), kOffLabel}, {Del.get(), kDelLabel}};
    for (const auto& [button, text] : labels)
        if (button) Tools::SetLabel(button->gameObject(), Tools::StrHin(text));
}

void MailPanelView::EventBind() {
    using M = MailPanelManager;
    using C = MailPanelCtrl;
    BindButton(BackBtn.get(), MailPanelmanager, &M::MailPanelctrl, &C::Back);
    BindButton(ON.get(), MailPanelmanager, &M::MailPanelctrl, &C::OnMail);
    BindButton(OFF.get(), MailPanelmanager, &M::MailPanelctrl, &C::OffMail);
    // A task letter's "Del" is its template's DelMail, which closes the letter itself.
    BindButton(Del.get(), MailPanelmanager, &M::MailPanelctrl, [](C& letter) {
        if (!C::IsTaskLetter(letter.Id)) letter.Back();
    });
}
