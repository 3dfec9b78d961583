// The hub's opener of the new-password panel.

#include "shell/NewPasswrodPanel/NewPasswrodPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitNewPasswrodPanel() {
    PanelRegistry::Open(*this, "NewPasswrodPanel", NewPasswrodPanel, NewPasswrodPanelManager,
                        PanelPlacement::Stretched);
}
