// The hub's opener of the favour dialogue: made once per scene over the whole canvas; the caller
// fills it with the friend's NPC id.

#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitFavorabilityPanel() {
    PanelRegistry::Open(*this, "FavorabilityPanel", FavorabilityPanel, FavorabilityPanelManager,
                        PanelPlacement::Stretched);
}
