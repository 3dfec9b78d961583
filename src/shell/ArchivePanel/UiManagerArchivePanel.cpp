// The hub's opener of the save-slot panel.

#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitArchivePanel() {
    PanelRegistry::Open(*this, "ArchivePanel", ArchivePanel, ArchivePanelManager,
                        PanelPlacement::Stretched);
}
