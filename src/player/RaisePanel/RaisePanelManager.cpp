/*
 * Builds the feeding panel from a controller and a view on one object and leads outside callers to
 * the controller.
 */
#include "player/RaisePanel/RaisePanelManager.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelView.h"
#include "shell/UiManager.h"

ENG_REGISTER(RaisePanelManager)

void RaisePanelManager::Init() {
    RaisePanelctrl = gameObject()->AddComponent<RaisePanelCtrl>();
    RaisePanelctrl->Init();
    // The view's Init binds its buttons through RaisePanelctrl, so the controller is attached
    // first.
    RaisePanelview = gameObject()->AddComponent<RaisePanelView>();
    RaisePanelview->Init();
}

RaisePanelCtrl* RaisePanelManager::CtrlOfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->RaisePanelManager) return nullptr;
    return hub->RaisePanelManager->RaisePanelctrl.get();
}
