// The hub's opener of the item-info popup, and the item helper that shows it.

#include "items/ItemTools.h"
#include "shell/PanelRegistry.h"
#include "shell/PropShowPanel/PropShowPanelCtrl.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"
#include "shell/UiManager.h"

void UiManager::InitPropShowPanel() {
    PanelRegistry::Open(*this, "PropShowPanel", PropShowPanel, PropShowPanelManager,
                        PanelPlacement::AtOrigin);
}

void Tools::ShowProp(int id) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitPropShowPanel();
    if (hub->PropShowPanelManager && hub->PropShowPanelManager->PropShowPanelctrl)
        hub->PropShowPanelManager->PropShowPanelctrl->Refresh(id);
}
