// The hub's opener of the sleep panel: made once per scene over the whole canvas, then shown
// again. Every opening reads the energy, the first one too, so the panel never shows the
// template's placeholder texts.

#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitSleepPanel() {
    if (!PanelRegistry::Open(*this, "SleepPanel", SleepPanel, SleepPanelManager,
                             PanelPlacement::Stretched))
        return;
    if (SleepPanelCtrl* ctrl = SleepPanelManager::CtrlOfHub()) ctrl->Refresh();
}
