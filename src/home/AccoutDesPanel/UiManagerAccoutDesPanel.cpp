// The hub's opener of the profile: made once per scene over the whole canvas; every later
// opening redraws its badges and title.

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void RedrawProfile(AccoutDesPanelManager& manager) {
    if (manager.AccoutDesPanelctrl) manager.AccoutDesPanelctrl->Refresh();
}

}  // namespace

void UiManager::InitAccoutDesPanel() {
    PanelRegistry::Open(*this, "AccoutDesPanel", AccoutDesPanel, AccoutDesPanelManager,
                        PanelPlacement::Stretched, &RedrawProfile);
}
