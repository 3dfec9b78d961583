/*
 * Finds the enter-server panel's widgets by path and binds its two buttons to the controller
 * through the manager. Init stores the manager and the widgets first, because EventBind uses both.
 */
#include "shell/SelectServerPanel/SelectServerPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/SelectServerPanel/SelectServerPanelCtrl.h"
#include "shell/SelectServerPanel/SelectServerPanelManager.h"

ENG_REGISTER(SelectServerPanelView)

void SelectServerPanelView::Init() {
    SelectServerPanelmanager = GetComponent<SelectServerPanelManager>();
    FindUI();
    EventBind();
}

void SelectServerPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    EnterIntoBtn = panel.FindComponent<eng::Button>("Bg/EnterIntoBtn");
    SelectBtn = panel.FindComponent<eng::Button>("Bg/SelectBtn");
    // This label is shared: the server list's rows write the chosen name to it, and the controller
    // reads it to tell whether a server was chosen.
    NameText = panel.FindComponent<eng::Text>("Bg/NameText");
}

void SelectServerPanelView::EventBind() {
    using M = SelectServerPanelManager;
    using C = SelectServerPanelCtrl;
    BindButton(EnterIntoBtn.get(), SelectServerPanelmanager, &M::SelectServerPanelctrl,
               &C::EnterInto);
    BindButton(SelectBtn.get(), SelectServerPanelmanager, &M::SelectServerPanelctrl, &C::Select);
}
