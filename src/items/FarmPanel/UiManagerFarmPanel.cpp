// The hub's opener of the recipe panel, made once per scene over the whole canvas; a row of the
// production list then draws its recipe.

#include "items/FarmPanel/FarmPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitFarmPanel() {
    PanelRegistry::Open(*this, "FarmPanel", FarmPanel, FarmPanelManager, PanelPlacement::Stretched);
}
