// The hub's opener of the repair bench: made once per scene at the canvas's middle; a reopen
// redraws it for the chosen piece (after closing: nothing chosen).

#include "progression/RepairPanel/RepairPanelCtrl.h"
#include "progression/RepairPanel/RepairPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void Redraw(RepairPanelManager& manager) {
    if (manager.RepairPanelctrl) manager.RepairPanelctrl->RefreshTwo();
}

}  // namespace

void UiManager::InitRepairPanel() {
    PanelRegistry::Open(*this, "RepairPanel", RepairPanel, RepairPanelManager,
                        PanelPlacement::AtOrigin, &Redraw);
}
