/*
 * Builds the HUD's controller before its view on one object, because the view's setup already
 * calls into the controller.
 */
#include "home/MainPanel/MainPanelManager.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MainPanelManager)

void MainPanelManager::Init() {
    MainPanelctrl = gameObject()->AddComponent<MainPanelCtrl>();
    MainPanelctrl->Init();
    MainPanelview = gameObject()->AddComponent<MainPanelView>();
    MainPanelview->Init();
}
