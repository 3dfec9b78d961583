// The hub's opener of the pack: made once per scene, kept at its own layout.

#include "items/PackPanel/PackPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitPackPanel() {
    PanelRegistry::Open(*this, "PackPanel", PackPanel, PackPanelManager, PanelPlacement::AtOrigin);
}
