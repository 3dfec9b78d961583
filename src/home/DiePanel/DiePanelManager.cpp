/*
 * Attaches both parts to the panel's object and keeps the references by which the controller
 * reaches the view and the view's buttons reach the controller.
 */
#include "home/DiePanel/DiePanelManager.h"

#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(DiePanelManager)

void DiePanelManager::Init() {
    DiePanelctrl = gameObject()->AddComponent<DiePanelCtrl>();
    DiePanelctrl->Init();
    DiePanelview = gameObject()->AddComponent<DiePanelView>();
    DiePanelview->Init();
}
