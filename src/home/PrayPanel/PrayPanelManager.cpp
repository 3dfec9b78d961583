/*
 * Adds the controller and the view to its own object, controller first, so it exists when the view
 * binds buttons.
 */
#include "home/PrayPanel/PrayPanelManager.h"

#include "home/PrayPanel/PrayPanelCtrl.h"
#include "home/PrayPanel/PrayPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(PrayPanelManager)

void PrayPanelManager::Init() {
    PrayPanelctrl = gameObject()->AddComponent<PrayPanelCtrl>();
    PrayPanelctrl->Init();
    PrayPanelview = gameObject()->AddComponent<PrayPanelView>();
    PrayPanelview->Init();
}
