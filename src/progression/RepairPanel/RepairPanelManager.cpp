/*
 * Builds the bench on its own object, where each part finds this manager in its Init and reaches
 * the other through the manager's fields.
 */
#include "progression/RepairPanel/RepairPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/RepairPanel/RepairPanelCtrl.h"
#include "progression/RepairPanel/RepairPanelView.h"

ENG_REGISTER(RepairPanelManager)

void RepairPanelManager::Init() {
    RepairPanelctrl = gameObject()->AddComponent<RepairPanelCtrl>();
    RepairPanelctrl->Init();
    RepairPanelview = gameObject()->AddComponent<RepairPanelView>();
    RepairPanelview->Init();
}
