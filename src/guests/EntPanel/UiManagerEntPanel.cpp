// The hub's opener of the entrusting panel: made once per scene over the whole canvas; a reopen
// redraws it for the member the controller holds, which the caller then sets.

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void Redraw(EntPanelManager& manager) {
    if (manager.EntPanelctrl) manager.EntPanelctrl->Refresh();
}

}  // namespace

void UiManager::InitEntPanel() {
    PanelRegistry::Open(*this, "EntPanel", EntPanel, EntPanelManager, PanelPlacement::Stretched,
                        &Redraw);
}
