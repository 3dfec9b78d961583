/*
 * Puts the controller and the view on the manager's own object, where the view's Init finds the
 * manager through GetComponent.
 */
#include "items/PackPanel/PackPanelManager.h"

#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(PackPanelManager)

void PackPanelManager::Init() {
    PackPanelctrl = gameObject()->AddComponent<PackPanelCtrl>();
    PackPanelctrl->Init();
    PackPanelview = gameObject()->AddComponent<PackPanelView>();
    PackPanelview->Init();
}
