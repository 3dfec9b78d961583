// The hub's opener of the login panel.

#include "shell/PanelRegistry.h"
#include "shell/RegisterPanel/RegisterPanelManager.h"
#include "shell/UiManager.h"

void UiManager::InitRegisterPanel() {
    PanelRegistry::Open(*this, "RegisterPanel", RegisterPanel, RegisterPanelManager,
                        PanelPlacement::Stretched);
}
