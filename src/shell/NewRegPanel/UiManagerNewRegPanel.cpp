// The hub's opener of the registration panel.

#include "shell/NewRegPanel/NewRegPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitNewRegPanel() {
    PanelRegistry::Open(*this, "NewRegPanel", NewRegPanel, NewRegPanelManager,
                        PanelPlacement::Stretched);
}
