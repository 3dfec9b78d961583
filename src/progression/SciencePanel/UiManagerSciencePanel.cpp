// The hub's opener of the tool collection: made once per scene over the whole canvas; a reopen
// redraws it from the save (and the caller's own Refresh then draws it once more).

#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void Redraw(SciencePanelManager& manager) {
    if (manager.SciencePanelctrl) manager.SciencePanelctrl->Refresh();
}

}  // namespace

void UiManager::InitSciencePanel() {
    PanelRegistry::Open(*this, "SciencePanel", SciencePanel, SciencePanelManager,
                        PanelPlacement::Stretched, &Redraw);
}
