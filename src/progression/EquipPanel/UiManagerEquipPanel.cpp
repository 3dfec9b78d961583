// The hub's opener of the tool enhancement panel: made once per scene over the whole canvas,
// shown again as it was left afterwards; the forge's tap then fills it.

#include "progression/EquipPanel/EquipPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitEquipPanel() {
    PanelRegistry::Open(*this, "EquipPanel", EquipPanel, EquipPanelManager,
                        PanelPlacement::Stretched);
}
