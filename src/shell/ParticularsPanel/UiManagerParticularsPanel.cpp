// The hub's opener of the particulars page, from the message menu.

#include "shell/PanelRegistry.h"
#include "shell/ParticularsPanel/ParticularsPanelManager.h"
#include "shell/UiManager.h"

void UiManager::InitParticularsPanel() {
    PanelRegistry::Open(*this, "ParticularsPanel", ParticularsPanel, ParticularsPanelManager,
                        PanelPlacement::AtOrigin);
}
