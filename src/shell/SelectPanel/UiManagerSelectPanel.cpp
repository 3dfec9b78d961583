// The hub's opener of the server list.

#include "shell/PanelRegistry.h"
#include "shell/SelectPanel/SelectPanelManager.h"
#include "shell/UiManager.h"

void UiManager::InitSelectPanel() {
    PanelRegistry::Open(*this, "SelectPanel", SelectPanel, SelectPanelManager,
                        PanelPlacement::AtOrigin);
}
