// The hub's opener of the HUD: made once per scene over the whole canvas; a later opening shows
// it again and brings the unlock-step button up to date.

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void ShowUnlockButton(MainPanelManager& manager) {
    if (manager.MainPanelctrl) manager.MainPanelctrl->ShowBtn();
}

}  // namespace

void UiManager::InitMainPanel() {
    PanelRegistry::Open(*this, "MainPanel", MainPanel, MainPanelManager, PanelPlacement::Stretched,
                        &ShowUnlockButton);
}
