// The hub's opener of the find-password panel.

#include "shell/FindPanel/FindPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitFindPanel() {
    PanelRegistry::Open(*this, "FindPanel", FindPanel, FindPanelManager, PanelPlacement::Stretched);
}
