/*
 * Puts the controller and the view on the panel's object; the controller later reaches the view
 * through the reference stored here.
 */
#include "progression/JiePanel/JiePanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "progression/JiePanel/JiePanelView.h"

ENG_REGISTER(JiePanelManager)

void JiePanelManager::Init() {
    JiePanelctrl = gameObject()->AddComponent<JiePanelCtrl>();
    JiePanelctrl->Init();
    JiePanelview = gameObject()->AddComponent<JiePanelView>();
    JiePanelview->Init();
}
