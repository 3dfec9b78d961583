/*
 * Puts the dialogue together on its own object. The controller reference is stored before the
 * view's Init, which binds the back button by way of it.
 */
#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"

#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavorabilityPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(FavorabilityPanelManager)

void FavorabilityPanelManager::Init() {
    FavorabilityPanelctrl = gameObject()->AddComponent<FavorabilityPanelCtrl>();
    FavorabilityPanelctrl->Init();
    FavorabilityPanelview = gameObject()->AddComponent<FavorabilityPanelView>();
    FavorabilityPanelview->Init();
}
