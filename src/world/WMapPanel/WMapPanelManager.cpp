/*
 * Builds the panel's two halves, controller first, because the view's Init ends by calling the
 * controller's NowPlayer.
 */
#include "world/WMapPanel/WMapPanelManager.h"

#include "platform/scene/Registry.h"
#include "world/WMapPanel/WMapPanelCtrl.h"
#include "world/WMapPanel/WMapPanelView.h"

ENG_REGISTER(WMapPanelManager)

void WMapPanelManager::Init() {
    WMapPanelctrl = gameObject()->AddComponent<WMapPanelCtrl>();
    WMapPanelctrl->Init();
    WMapPanelview = gameObject()->AddComponent<WMapPanelView>();
    // The view must already be stored in WMapPanelview, since NowPlayer looks it up there during
    // this call.
    WMapPanelview->Init();
}
