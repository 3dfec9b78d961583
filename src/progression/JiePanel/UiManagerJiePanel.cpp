// The hub's opener of the talent detail, made once per scene over the whole canvas; a talent row
// or a talent button then fills it.

#include "progression/JiePanel/JiePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitJiePanel() {
    PanelRegistry::Open(*this, "JiePanel", JiePanel, JiePanelManager, PanelPlacement::Stretched);
}
