// The hub's opener of the trip panel: made once per scene over the whole canvas, shown again
// afterwards; the caller then runs its Refresh.

#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitPedlarPanel() {
    PanelRegistry::Open(*this, "PedlarPanel", PedlarPanel, PedlarPanelManager,
                        PanelPlacement::Stretched);
}
