/*
 * Puts the controller and view on the panel's own object, where each Init looks up this manager,
 * so it must be attached first.
 */
#include "shell/NewRegPanel/NewRegPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/NewRegPanel/NewRegPanelCtrl.h"
#include "shell/NewRegPanel/NewRegPanelView.h"

ENG_REGISTER(NewRegPanelManager)

void NewRegPanelManager::Init() {
    NewRegPanelctrl = gameObject()->AddComponent<NewRegPanelCtrl>();
    NewRegPanelctrl->Init();
    NewRegPanelview = gameObject()->AddComponent<NewRegPanelView>();
    NewRegPanelview->Init();
}
