// The hub's opener of the max-energy panel: made once per scene over the whole canvas, shown
// again as it was left afterwards.

#include "home/DiaryPanel/DiaryPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitDiaryPanel() {
    PanelRegistry::Open(*this, "DiaryPanel", DiaryPanel, DiaryPanelManager,
                        PanelPlacement::Stretched);
}
