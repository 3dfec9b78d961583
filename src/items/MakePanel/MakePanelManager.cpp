/*
 * Attaches the controller before the view, so that MakePanelctrl is set when the view binds its
 * buttons through the manager.
 */
#include "items/MakePanel/MakePanelManager.h"

#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MakePanelManager)

void MakePanelManager::Init() {
    MakePanelctrl = gameObject()->AddComponent<MakePanelCtrl>();
    MakePanelctrl->Init();
    MakePanelview = gameObject()->AddComponent<MakePanelView>();
    MakePanelview->Init();
}
