// The hub's opener of the gift pop-up: made once per scene over the whole canvas, shown again as
// it was left afterwards.

#include "home/DiePanel/DiePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitDiePanel() {
    PanelRegistry::Open(*this, "DiePanel", DiePanel, DiePanelManager, PanelPlacement::Stretched);
}
