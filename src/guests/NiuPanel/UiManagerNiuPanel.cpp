// The hub's opener of the capsule machine's panel: made once per scene over the whole canvas,
// shown again afterwards; the machine's tap then fills it.

#include "guests/NiuPanel/NiuPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitNiuPanel() {
    PanelRegistry::Open(*this, "NiuPanel", NiuPanel, NiuPanelManager, PanelPlacement::Stretched);
}
