/*
 * Builds the recruiting panel on one object, controller first, because the view's button bindings
 * go through the manager's RecPanelctrl.
 */
#include "guests/RecPanel/RecPanelManager.h"

#include "guests/RecPanel/RecPanelCtrl.h"
#include "guests/RecPanel/RecPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(RecPanelManager)

void RecPanelManager::Init() {
    RecPanelctrl = gameObject()->AddComponent<RecPanelCtrl>();
    RecPanelctrl->Init();
    RecPanelview = gameObject()->AddComponent<RecPanelView>();
    RecPanelview->Init();
}
