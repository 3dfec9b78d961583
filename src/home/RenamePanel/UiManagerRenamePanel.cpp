// The hub's opener of the rename panel: made once per scene over the whole canvas, shown again
// with the field as it was left.

#include "home/RenamePanel/RenamePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitRenamePanel() {
    PanelRegistry::Open(*this, "RenamePanel", RenamePanel, RenamePanelManager,
                        PanelPlacement::Stretched);
}
