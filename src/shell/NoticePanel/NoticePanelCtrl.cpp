/*
 * Stores the manager found on its own object and closes the panel by deactivating it, not
 * destroying it.
 */
#include "shell/NoticePanel/NoticePanelCtrl.h"

#include "platform/scene/Registry.h"
#include "shell/NoticePanel/NoticePanelManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(NoticePanelCtrl)

void NoticePanelCtrl::Init() {
    NoticePanelmanager = GetComponent<NoticePanelManager>();
}

void NoticePanelCtrl::Back() {
    gameObject()->SetActive(false);
}
