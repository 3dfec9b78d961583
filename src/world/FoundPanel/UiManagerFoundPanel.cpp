// The hub's opener of the map-founding panel, from the save-slot panel's button: made once per
// scene over the whole canvas with its list; a reopen shows the list as it was.

#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"
#include "world/FoundPanel/FoundPanelManager.h"

void UiManager::InitFoundPanel() {
    PanelRegistry::Open(*this, "FoundPanel", FoundPanel, FoundPanelManager,
                        PanelPlacement::Stretched);
}
