// The hub's opener of the building menu: made once per scene over the whole canvas, shown again
// as it was left afterwards.

#include "home/BuildPanel/BuildPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitBuildPanel() {
    PanelRegistry::Open(*this, "BuildPanel", BuildPanel, BuildPanelManager,
                        PanelPlacement::Stretched);
}
