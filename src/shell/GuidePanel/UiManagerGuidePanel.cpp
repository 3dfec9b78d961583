// The hub's opener of the guide pointer, used by the cutscenes.

#include "shell/GuidePanel/GuidePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitGuidePanel() {
    PanelRegistry::Open(*this, "GuidePanel", GuidePanel, GuidePanelManager,
                        PanelPlacement::Stretched);
}
