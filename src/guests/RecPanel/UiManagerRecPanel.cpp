// The hub's opener of the recruiting panel: made once per scene over the whole canvas; a reopen
// redraws it for the villager the controller holds, which the caller then sets.

#include "guests/RecPanel/RecPanelCtrl.h"
#include "guests/RecPanel/RecPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void Redraw(RecPanelManager& manager) {
    if (manager.RecPanelctrl) manager.RecPanelctrl->Refresh();
}

}  // namespace

void UiManager::InitRecPanel() {
    PanelRegistry::Open(*this, "RecPanel", RecPanel, RecPanelManager, PanelPlacement::Stretched,
                        &Redraw);
}
