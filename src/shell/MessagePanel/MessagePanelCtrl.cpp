/*
 * Answers the message menu's buttons: Back hides the panel, while the other two ask the hub for
 * their panel and do nothing when there is no hub.
 */
#include "shell/MessagePanel/MessagePanelCtrl.h"

#include "platform/scene/Registry.h"
#include "shell/MessagePanel/MessagePanelManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(MessagePanelCtrl)

void MessagePanelCtrl::Init() {
    MessagePanelmanager = GetComponent<MessagePanelManager>();
}

void MessagePanelCtrl::Back() {
    gameObject()->SetActive(false);
}

void MessagePanelCtrl::Homeland() {
    if (UiManager::_Instance) UiManager::_Instance->InitParticularsPanel();
}

void MessagePanelCtrl::PlayerAccout() {
    if (UiManager::_Instance) UiManager::_Instance->InitAccoutDesPanel();
}
