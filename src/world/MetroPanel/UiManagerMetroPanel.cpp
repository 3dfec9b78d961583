// The hub's opener of the station panel: made once per scene over the whole canvas; a reopen
// lists the destinations of the station the caller has set.

#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelManager.h"

void UiManager::InitMetroPanel() {
    PanelRegistry::Open(
        *this, "MetroPanel", MetroPanel, MetroPanelManager, PanelPlacement::Stretched,
        +[](::MetroPanelManager& m) {
            if (m.MetroPanelctrl) m.MetroPanelctrl->Refresh();
        });
}
