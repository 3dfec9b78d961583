/*
 * Puts controller and view on the panel's own object, where each one's Init looks up this manager
 * by GetComponent.
 */
#include "guests/EntPanel/EntPanelManager.h"

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(EntPanelManager)

void EntPanelManager::Init() {
    EntPanelctrl = gameObject()->AddComponent<EntPanelCtrl>();
    EntPanelctrl->Init();
    EntPanelview = gameObject()->AddComponent<EntPanelView>();
    EntPanelview->Init();
}
