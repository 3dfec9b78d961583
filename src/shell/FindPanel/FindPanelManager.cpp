/*
 * Puts the controller and the view on the panel's own object, where each finds this manager
 * through GetComponent.
 */
#include "shell/FindPanel/FindPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/FindPanel/FindPanelCtrl.h"
#include "shell/FindPanel/FindPanelView.h"

ENG_REGISTER(FindPanelManager)

void FindPanelManager::Init() {
    FindPanelctrl = gameObject()->AddComponent<FindPanelCtrl>();
    FindPanelctrl->Init();
    FindPanelview = gameObject()->AddComponent<FindPanelView>();
    FindPanelview->Init();
}
