/*
 * Attaches the controller and then the view to the panel's own object, and keeps the two
 * references through which the button bindings find the controller.
 */
#include "progression/IntensifyPanel/IntensifyPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelView.h"

ENG_REGISTER(IntensifyPanelManager)

void IntensifyPanelManager::Init() {
    IntensifyPanelctrl = gameObject()->AddComponent<IntensifyPanelCtrl>();
    IntensifyPanelctrl->Init();
    IntensifyPanelview = gameObject()->AddComponent<IntensifyPanelView>();
    IntensifyPanelview->Init();
}
