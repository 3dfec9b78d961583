/*
 * Puts the profile's controller and view on the panel object.
 */
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(AccoutDesPanelManager)

void AccoutDesPanelManager::Init() {
    AccoutDesPanelctrl = gameObject()->AddComponent<AccoutDesPanelCtrl>();
    AccoutDesPanelctrl->Init();
    AccoutDesPanelview = gameObject()->AddComponent<AccoutDesPanelView>();
    // Runs last: it ends in the controller's Refresh, which finds the widgets through
    // AccoutDesPanelview and would draw nothing were that ref unset.
    AccoutDesPanelview->Init();
}
