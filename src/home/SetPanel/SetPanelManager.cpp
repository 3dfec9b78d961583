/*
 * Builds the settings panel, controller first, because the view's Init ends by calling Refresh on
 * the controller stored here.
 */
#include "home/SetPanel/SetPanelManager.h"

#include "home/SetPanel/SetPanelCtrl.h"
#include "home/SetPanel/SetPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(SetPanelManager)

void SetPanelManager::Init() {
    SetPanelctrl = gameObject()->AddComponent<SetPanelCtrl>();
    SetPanelctrl->Init();
    SetPanelview = gameObject()->AddComponent<SetPanelView>();
    SetPanelview->Init();
}
