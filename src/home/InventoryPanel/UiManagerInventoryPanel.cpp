// The hub's opener of the offline-earnings pop-up: made once per scene over the whole canvas.

#include "home/InventoryPanel/InventoryPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitInventoryPanel() {
    PanelRegistry::Open(*this, "InventoryPanel", InventoryPanel, InventoryPanelManager,
                        PanelPlacement::Stretched);
}
