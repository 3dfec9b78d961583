/*
 * Adds the controller, then the view; until the view is stored here, the controller's Refresh
 * returns without doing anything. Both look this manager up on their object.
 */
#include "shell/PropShowPanel/PropShowPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/PropShowPanel/PropShowPanelCtrl.h"
#include "shell/PropShowPanel/PropShowPanelView.h"

ENG_REGISTER(PropShowPanelManager)

void PropShowPanelManager::Init() {
    PropShowPanelctrl = gameObject()->AddComponent<PropShowPanelCtrl>();
    PropShowPanelctrl->Init();
    PropShowPanelview = gameObject()->AddComponent<PropShowPanelView>();
    PropShowPanelview->Init();
}
