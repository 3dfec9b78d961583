/*
 * Assembles the new-password panel by adding its controller and view to the panel's object; the
 * controller reads the inputs through the view stored here.
 */
#include "shell/NewPasswrodPanel/NewPasswrodPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelCtrl.h"
#include "shell/NewPasswrodPanel/NewPasswrodPanelView.h"

ENG_REGISTER(NewPasswrodPanelManager)

void NewPasswrodPanelManager::Init() {
    NewPasswrodPanelctrl = gameObject()->AddComponent<NewPasswrodPanelCtrl>();
    NewPasswrodPanelctrl->Init();
    NewPasswrodPanelview = gameObject()->AddComponent<NewPasswrodPanelView>();
    NewPasswrodPanelview->Init();
}
