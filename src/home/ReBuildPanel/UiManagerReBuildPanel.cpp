// The hub's opener of the unlock-step panel: made once per scene over the whole canvas, shown
// again as it was left afterwards (the HUD's button fills it anew).

#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitReBuildPanel() {
    PanelRegistry::Open(*this, "ReBuildPanel", ReBuildPanel, ReBuildPanelManager,
                        PanelPlacement::Stretched);
}
