/*
 * Assembles the message menu on its own object; the view's button listeners later reach the
 * controller through the reference stored here.
 */
#include "shell/MessagePanel/MessagePanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/MessagePanel/MessagePanelCtrl.h"
#include "shell/MessagePanel/MessagePanelView.h"

ENG_REGISTER(MessagePanelManager)

void MessagePanelManager::Init() {
    MessagePanelctrl = gameObject()->AddComponent<MessagePanelCtrl>();
    MessagePanelctrl->Init();
    MessagePanelview = gameObject()->AddComponent<MessagePanelView>();
    MessagePanelview->Init();
}
