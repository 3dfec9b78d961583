/*
 * Builds the login panel's two halves, storing the controller before the view's Init runs, because
 * that Init binds the buttons through this field.
 */
#include "shell/RegisterPanel/RegisterPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/RegisterPanel/RegisterPanelCtrl.h"
#include "shell/RegisterPanel/RegisterPanelView.h"

ENG_REGISTER(RegisterPanelManager)

void RegisterPanelManager::Init() {
    RegisterPanelctrl = gameObject()->AddComponent<RegisterPanelCtrl>();
    RegisterPanelctrl->Init();
    RegisterPanelview = gameObject()->AddComponent<RegisterPanelView>();
    RegisterPanelview->Init();
}
