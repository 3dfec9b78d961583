/*
 * A tap copies the row's piece into the bench's controller and marks it chosen, then hides the
 * choice and redraws, in that order because the redraw reads the copied fields.
 */
#include "progression/RepairPanel/RepairItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/RepairPanel/RepairPanelCtrl.h"
#include "progression/RepairPanel/RepairPanelManager.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(RepairItem)

void RepairItem::Start() {
    End = BindOwnButton(*this, &RepairItem::OnChick);
}

void RepairItem::OnChick() {
    UiManager* hub = UiManager::_Instance.get();
    // Without a hub, a bench or its controller the tap does nothing.
    if (!hub || !hub->RepairPanelManager || !hub->RepairPanelManager->RepairPanelctrl) return;
    RepairPanelCtrl& bench = *hub->RepairPanelManager->RepairPanelctrl;
    bench.Id = Id;
    bench.Type = Type;
    bench.Dp = Dp;
    bench.MaxDp = MaxDp;
    bench.IconId = IconId;
    bench.te = 1;
    bench.BackTwo();
    bench.RefreshTwo();
}
