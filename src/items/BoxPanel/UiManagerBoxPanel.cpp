// The hub's opener of the storage box: made once per scene, kept at its own layout beside the
// pack.

#include "items/BoxPanel/BoxPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitBoxPanel() {
    PanelRegistry::Open(*this, "BoxPanel", BoxPanel, BoxPanelManager, PanelPlacement::AtOrigin);
}
