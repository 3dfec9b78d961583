// The hub's opener of the world-map panel: made once per scene over the whole canvas; a reopen
// marks the open map and shows the selection again.

#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"
#include "world/WMapPanel/WMapPanelCtrl.h"
#include "world/WMapPanel/WMapPanelManager.h"

void UiManager::InitWMapPanel() {
    PanelRegistry::Open(
        *this, "WMapPanel", WMapPanel, WMapPanelManager, PanelPlacement::Stretched,
        +[](::WMapPanelManager& m) {
            if (m.WMapPanelctrl) m.WMapPanelctrl->NowPlayer();
        });
}
