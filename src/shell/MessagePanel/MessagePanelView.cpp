/*
 * Finds the menu's three buttons and ties each to a controller method. FindUI must come before
 * EventBind, since a button not found by then gets no listener.
 */
#include "shell/MessagePanel/MessagePanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/MessagePanel/MessagePanelCtrl.h"
#include "shell/MessagePanel/MessagePanelManager.h"

ENG_REGISTER(MessagePanelView)

void MessagePanelView::Init() {
    MessagePanelmanager = GetComponent<MessagePanelManager>();
    FindUI();
    EventBind();
}

void MessagePanelView::FindUI() {
    eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    HomelandBtn = panel.FindComponent<eng::Button>("Bg/HomelandBtn");
    PlayerBtn = panel.FindComponent<eng::Button>("Bg/PlayerBtn");
}

void MessagePanelView::EventBind() {
    Bind(BackBtn.get(), [](MessagePanelCtrl& c) { c.Back(); });
    Bind(HomelandBtn.get(), [](MessagePanelCtrl& c) { c.Homeland(); });
    Bind(PlayerBtn.get(), [](MessagePanelCtrl& c) { c.PlayerAccout(); });
}

// The listener holds the manager and looks up the controller at each press, so a press does
// nothing once either is gone. The handlers capture nothing, which lets them pass as plain
// function pointers.
void MessagePanelView::Bind(eng::Button* button, void (*press)(MessagePanelCtrl&)) {
    if (!button) return;
    eng::Ref<MessagePanelManager> manager = MessagePanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->MessagePanelctrl) press(*manager->MessagePanelctrl);
    });
}
