// The hub's opener of the enter-server panel.

#include "shell/PanelRegistry.h"
#include "shell/SelectServerPanel/SelectServerPanelManager.h"
#include "shell/UiManager.h"

void UiManager::InitSelectServerPanel() {
    PanelRegistry::Open(*this, "SelectServerPanel", SelectServerPanel, SelectServerPanelManager,
                        PanelPlacement::AtOrigin);
}
