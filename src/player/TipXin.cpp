/*
 * Opens the trip panel on a tap, first taking the hub's selection so that further taps are ignored
 * while it is held.
 */
#include "player/TipXin.h"

#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(TipXin)

void TipXin::OnPointerClick(const eng::PointerEvent&) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || hub->OptForObject) return;
    hub->OptForObject = gameObject();
    hub->InitPedlarPanel();
    if (hub->PedlarPanelManager && hub->PedlarPanelManager->PedlarPanelctrl)
        hub->PedlarPanelManager->PedlarPanelctrl->Refresh();
}
