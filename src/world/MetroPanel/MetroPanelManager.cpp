/*
 * Puts the controller on the panel's object before the view, because the view's Init already calls
 * Refresh through MetroPanelctrl.
 */
#include "world/MetroPanel/MetroPanelManager.h"

#include "platform/scene/Registry.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelView.h"

ENG_REGISTER(MetroPanelManager)

void MetroPanelManager::Init() {
    MetroPanelctrl = gameObject()->AddComponent<MetroPanelCtrl>();
    MetroPanelctrl->Init();
    MetroPanelview = gameObject()->AddComponent<MetroPanelView>();
    MetroPanelview->Init();
}
