// The hub's opener of the feeding panel: made once per scene over the whole canvas, shown again
// afterwards. It does not refresh: the caller sets the animal and refreshes.

#include "player/RaisePanel/RaisePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitRaisePanel() {
    PanelRegistry::Open(*this, "RaisePanel", RaisePanel, RaisePanelManager,
                        PanelPlacement::Stretched);
}
