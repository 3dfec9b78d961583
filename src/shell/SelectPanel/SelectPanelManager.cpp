/*
 * Builds the controller before the view, whose Init calls the controller's Refresh, which reads
 * the view back through this manager.
 */
#include "shell/SelectPanel/SelectPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/SelectPanel/SelectPanelCtrl.h"
#include "shell/SelectPanel/SelectPanelView.h"

ENG_REGISTER(SelectPanelManager)

void SelectPanelManager::Init() {
    SelectPanelctrl = gameObject()->AddComponent<SelectPanelCtrl>();
    SelectPanelctrl->Init();
    SelectPanelview = gameObject()->AddComponent<SelectPanelView>();
    SelectPanelview->Init();
}
