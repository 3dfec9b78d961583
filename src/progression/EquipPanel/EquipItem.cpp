/*
 * Lets a list row draw its own stars and turns a tap into a selection on the panel's controller,
 * which it reaches through the hub.
 */
#include "progression/EquipPanel/EquipItem.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "progression/StarTiers.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(EquipItem)

void EquipItem::Start() {
    end = BindOwnButton(*this, &EquipItem::OnChick);
    StarShow();
}

void EquipItem::OnChick() {
    // The controller's RefItem sets this mark, so tapping the selected row again does nothing.
    if (type == 1) return;
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->EquipPanelManager || !hub->EquipPanelManager->EquipPanelctrl) return;
    EquipPanelCtrl& ctrl = *hub->EquipPanelManager->EquipPanelctrl;
    ctrl.EquipRefresh(id, Lv, 0);
    // AfterLevelChange uses this reference to update the row in place.
    ctrl.Item = gameObject();
}

void EquipItem::StarShow() {
    Tools::ShowRowStars(*gameObject(), Lv);
}
