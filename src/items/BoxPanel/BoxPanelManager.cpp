/*
 * Puts the box panel's controller and view on its own object and links them, so that each reaches
 * the other through this manager.
 */
#include "items/BoxPanel/BoxPanelManager.h"

#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(BoxPanelManager)

void BoxPanelManager::Init() {
    BoxPanelctrl = gameObject()->AddComponent<BoxPanelCtrl>();
    // Linked before the view is initialised, since the controller finds its view through this
    // reference.
    BoxPanelctrl->BoxPanelmanager = this;
    BoxPanelview = gameObject()->AddComponent<BoxPanelView>();
    BoxPanelview->Init(this);
}

BoxPanelCtrl* BoxPanelManager::CtrlOfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->BoxPanelManager) return nullptr;
    return hub->BoxPanelManager->BoxPanelctrl.get();
}
