// The hub's opener of the production list, made once per scene over the whole canvas; the caller
// then draws a tab.

#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitMakePanel() {
    PanelRegistry::Open(
        *this, "MakePanel", MakePanel, MakePanelManager, PanelPlacement::Stretched,
        +[](::MakePanelManager& m) {
            if (m.MakePanelctrl) m.MakePanelctrl->SelectBtn();
        });
}
