/*
 * Builds the panel's two halves on one object. The controller must exist first, because the view's
 * Init calls its Refresh.
 */
#include "world/FoundPanel/FoundPanelManager.h"

#include "platform/scene/Registry.h"
#include "world/FoundPanel/FoundPanelCtrl.h"
#include "world/FoundPanel/FoundPanelView.h"

ENG_REGISTER(FoundPanelManager)

void FoundPanelManager::Init() {
    FoundPanelctrl = gameObject()->AddComponent<FoundPanelCtrl>();
    FoundPanelctrl->Init();
    FoundPanelview = gameObject()->AddComponent<FoundPanelView>();
    FoundPanelview->Init();
}
