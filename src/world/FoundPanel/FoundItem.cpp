/*
 * Passes a click on a map row to the panel's controller, reached through the hub. The map's Id and
 * type go in before Refresh, because the rebuild compares each row with that Id to colour it.
 */
#include "world/FoundPanel/FoundItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"
#include "world/FoundPanel/FoundPanelCtrl.h"
#include "world/FoundPanel/FoundPanelManager.h"

ENG_REGISTER(FoundItem)

void FoundItem::Awake() {
    Btn = BindOwnButton(*this, &FoundItem::OnClick);
}

void FoundItem::OnClick() {
    UiManager& hub = *UiManager::_Instance;
    if (!hub.FoundPanelManager || !hub.FoundPanelManager->FoundPanelctrl) return;
    FoundPanelCtrl& ctrl = *hub.FoundPanelManager->FoundPanelctrl;
    ctrl.ID = str;
    ctrl.type = type;
    ctrl.Refresh();
}
