// The hub's opener of the wardrobe: made once per scene over the whole canvas; the caller lists
// the kind it was opened for.

#include "progression/GatherPanel/GatherPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitGatherPanel() {
    PanelRegistry::Open(*this, "GatherPanel", GatherPanel, GatherPanelManager,
                        PanelPlacement::Stretched);
}
