/*
 * Puts the controller and the view on the panel's own object and holds the references through
 * which they reach each other.
 */
#include "player/SleepPanel/SleepPanelManager.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelView.h"
#include "shell/UiManager.h"

ENG_REGISTER(SleepPanelManager)

void SleepPanelManager::Init() {
    SleepPanelctrl = gameObject()->AddComponent<SleepPanelCtrl>();
    SleepPanelctrl->Init();
    // The view comes second because its Init binds buttons to the controller through
    // SleepPanelctrl, set above.
    SleepPanelview = gameObject()->AddComponent<SleepPanelView>();
    SleepPanelview->Init();
}

SleepPanelCtrl* SleepPanelManager::CtrlOfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->SleepPanelManager) return nullptr;
    return hub->SleepPanelManager->SleepPanelctrl.get();
}
