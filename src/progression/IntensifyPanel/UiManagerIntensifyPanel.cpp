// The hub's opener of the gear's enhancement: made once per scene over the whole canvas; a
// reopen shows it as it was left.

#include "progression/IntensifyPanel/IntensifyPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitIntensifyPanel() {
    PanelRegistry::Open(*this, "IntensifyPanel", IntensifyPanel, IntensifyPanelManager,
                        PanelPlacement::Stretched);
}
