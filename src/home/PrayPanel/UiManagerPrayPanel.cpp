// The hub's opener of the build-step confirmation panel: made once per scene over the whole
// canvas, shown again as it was left afterwards.

#include "home/PrayPanel/PrayPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitPrayPanel() {
    PanelRegistry::Open(*this, "PrayPanel", PrayPanel, PrayPanelManager, PanelPlacement::Stretched);
}
