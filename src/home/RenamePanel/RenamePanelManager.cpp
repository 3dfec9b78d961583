/*
 * Puts the rename controller and then its view on the panel's object and keeps both, so the view's
 * buttons reach the controller through here.
 */
#include "home/RenamePanel/RenamePanelManager.h"

#include "home/RenamePanel/RenamePanelCtrl.h"
#include "home/RenamePanel/RenamePanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(RenamePanelManager)

void RenamePanelManager::Init() {
    RenamePanelctrl = gameObject()->AddComponent<RenamePanelCtrl>();
    RenamePanelctrl->Init();
    RenamePanelview = gameObject()->AddComponent<RenamePanelView>();
    RenamePanelview->Init();
}
