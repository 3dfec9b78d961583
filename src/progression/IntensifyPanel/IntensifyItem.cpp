/*
 * Opens the right view for a tapped row of the gear list. The panel is reached through the hub,
 * and the piece's improve row at the level the slot holds decides between the enhance view and the
 * top-level view, which the controller then fills.
 */
#include "progression/IntensifyPanel/IntensifyItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelManager.h"
#include "progression/IntensifyPanel/IntensifyPanelView.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(IntensifyItem)

void IntensifyItem::Start() {
    end = BindOwnButton(*this, &IntensifyItem::OnChick);
}

void IntensifyItem::OnChick() {
    UiManager* hub = UiManager::_Instance.get();
    // Without a loaded slot or an open panel the tap is ignored rather than raised as an error.
    if (!hub || !hub->playerdata || !hub->IntensifyPanelManager) return;
    IntensifyPanelCtrl* ctrl = hub->IntensifyPanelManager->IntensifyPanelctrl.get();
    IntensifyPanelView* view = hub->IntensifyPanelManager->IntensifyPanelview.get();
    if (!ctrl || !view) return;
    // A null level means that the slot no longer holds the piece; the tap then leaves the view as
    // it is.
    const int* level = IntensifyPanelCtrl::OwnedLevel(*hub->playerdata, str, Id);
    const ::Improve* row = level ? IntensifyPanelCtrl::Row(str, Id, *level) : nullptr;
    if (!row) return;
    // A Rate of 1 or more means that there is a further step to try; below 1 the piece is at its
    // top.
    if (row->Rate >= 1) {
        view->ShowOnly(view->Strong.get());
        ctrl->PresentRefresh(str, Id, lv, Icon);
    } else {
        view->ShowOnly(view->lvMax.get());
        ctrl->StrongShow(str, lv, Id, Icon);
    }
}
