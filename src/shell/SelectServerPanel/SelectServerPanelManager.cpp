/*
 * Builds the enter-server panel's controller first and stores it, so the field is set when the
 * view's Init binds the two buttons through it.
 */
#include "shell/SelectServerPanel/SelectServerPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/SelectServerPanel/SelectServerPanelCtrl.h"
#include "shell/SelectServerPanel/SelectServerPanelView.h"

ENG_REGISTER(SelectServerPanelManager)

void SelectServerPanelManager::Init() {
    SelectServerPanelctrl = gameObject()->AddComponent<SelectServerPanelCtrl>();
    SelectServerPanelctrl->Init();
    SelectServerPanelview = gameObject()->AddComponent<SelectServerPanelView>();
    SelectServerPanelview->Init();
}
