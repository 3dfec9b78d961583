// The hub's opener of the talent list, made once per scene over the whole canvas; the caller then
// refreshes it.

#include "progression/TalentPanel/TalentPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitTalentPanel() {
    PanelRegistry::Open(*this, "TalentPanel", TalentPanel, TalentPanelManager,
                        PanelPlacement::Stretched);
}
