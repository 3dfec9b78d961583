/*
 * Hides the head panel by deactivating its object, without destroying it or its components.
 */
#include "shell/HeadPanel/HeadPanelCtrl.h"

#include "platform/scene/Registry.h"
#include "shell/HeadPanel/HeadPanelManager.h"

ENG_REGISTER(HeadPanelCtrl)

void HeadPanelCtrl::Init() {
    HeadPanelmanager = GetComponent<HeadPanelManager>();
}

void HeadPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
