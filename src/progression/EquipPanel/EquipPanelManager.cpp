/*
 * Builds the panel in a fixed order: the controller comes first, so the reference that the view's
 * button bindings go through is already set.
 */
#include "progression/EquipPanel/EquipPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelView.h"

ENG_REGISTER(EquipPanelManager)

void EquipPanelManager::Init() {
    EquipPanelctrl = gameObject()->AddComponent<EquipPanelCtrl>();
    EquipPanelctrl->Init();
    EquipPanelview = gameObject()->AddComponent<EquipPanelView>();
    EquipPanelview->Init();
}
