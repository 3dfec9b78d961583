/*
 * Puts the enter screen's controller and view on one object, where each finds this manager with
 * GetComponent in its own Init.
 */
#include "shell/UpdatePanel/UpdatePanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/UpdatePanel/UpdatePanelCtrl.h"
#include "shell/UpdatePanel/UpdatePanelView.h"

ENG_REGISTER(UpdatePanelManager)

void UpdatePanelManager::Init() {
    UpdatePanelctrl = gameObject()->AddComponent<UpdatePanelCtrl>();
    UpdatePanelctrl->Init();
    UpdatePanelview = gameObject()->AddComponent<UpdatePanelView>();
    UpdatePanelview->Init();
}
