/*
 * Assembles the trip panel on one object: the controller first, then the view, whose buttons are
 * bound through the PedlarPanelctrl field.
 */
#include "guests/PedlarPanel/PedlarPanelManager.h"

#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(PedlarPanelManager)

void PedlarPanelManager::Init() {
    PedlarPanelctrl = gameObject()->AddComponent<PedlarPanelCtrl>();
    PedlarPanelctrl->Init();
    PedlarPanelview = gameObject()->AddComponent<PedlarPanelView>();
    PedlarPanelview->Init();
}
