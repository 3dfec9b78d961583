/*
 * Builds the wardrobe's two halves; each finds this manager on the shared object, through which
 * controller and view reach one another.
 */
#include "progression/GatherPanel/GatherPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/GatherPanel/GatherPanelView.h"

ENG_REGISTER(GatherPanelManager)

void GatherPanelManager::Init() {
    GatherPanelctrl = gameObject()->AddComponent<GatherPanelCtrl>();
    GatherPanelctrl->Init();
    GatherPanelview = gameObject()->AddComponent<GatherPanelView>();
    GatherPanelview->Init();
}
