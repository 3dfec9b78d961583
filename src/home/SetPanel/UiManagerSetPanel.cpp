// The hub's opener of the settings panel: made once per scene at its own place, shown again as it
// was left afterwards.

#include "home/SetPanel/SetPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitSetPanel() {
    PanelRegistry::Open(*this, "SetPanel", SetPanel, SetPanelManager, PanelPlacement::AtOrigin);
}
