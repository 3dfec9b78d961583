/*
 * Puts the menu's controller and view on the same object and gives other code a way to the
 * controller through the hub.
 */
#include "home/BuildPanel/BuildPanelManager.h"

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelView.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(BuildPanelManager)

void BuildPanelManager::Init() {
    BuildPanelctrl = gameObject()->AddComponent<BuildPanelCtrl>();
    BuildPanelctrl->Init(this);
    // The view comes second because its Init calls Refresh on the controller stored above.
    BuildPanelview = gameObject()->AddComponent<BuildPanelView>();
    BuildPanelview->Init(this);
}

BuildPanelCtrl* BuildPanelManager::CtrlOfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->BuildPanelManager) return nullptr;
    return hub->BuildPanelManager->BuildPanelctrl.get();
}
