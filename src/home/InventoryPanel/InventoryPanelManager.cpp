/*
 * Puts the controller on the pop-up before the view, so the reference the view's buttons are bound
 * through is filled by then.
 */
#include "home/InventoryPanel/InventoryPanelManager.h"

#include "home/InventoryPanel/InventoryPanelCtrl.h"
#include "home/InventoryPanel/InventoryPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(InventoryPanelManager)

void InventoryPanelManager::Init() {
    InventoryPanelctrl = gameObject()->AddComponent<InventoryPanelCtrl>();
    InventoryPanelctrl->Init();
    InventoryPanelview = gameObject()->AddComponent<InventoryPanelView>();
    InventoryPanelview->Init();
}
