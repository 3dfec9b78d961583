/*
 * Sets the controller reference before the view's Init runs, since that Init binds the panel's
 * buttons through this manager's controller member.
 */
#include "items/FarmPanel/FarmPanelManager.h"

#include "items/FarmPanel/FarmPanelCtrl.h"
#include "items/FarmPanel/FarmPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(FarmPanelManager)

void FarmPanelManager::Init() {
    FarmPanelctrl = gameObject()->AddComponent<FarmPanelCtrl>();
    FarmPanelctrl->Init();
    FarmPanelview = gameObject()->AddComponent<FarmPanelView>();
    FarmPanelview->Init();
}
