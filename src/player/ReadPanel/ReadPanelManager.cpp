/*
 * Attaches the work bar's controller and view to one object, and answers for the rest of the
 * program where the controller is and whether the bar is up.
 */
#include "player/ReadPanel/ReadPanelManager.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelView.h"
#include "shell/UiManager.h"

ENG_REGISTER(ReadPanelManager)

void ReadPanelManager::Init() {
    ReadPanelctrl = gameObject()->AddComponent<ReadPanelCtrl>();
    ReadPanelctrl->Init();
    ReadPanelview = gameObject()->AddComponent<ReadPanelView>();
    ReadPanelview->Init();
}

ReadPanelCtrl* ReadPanelManager::CtrlOfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->ReadPanelManager) return nullptr;
    return hub->ReadPanelManager->ReadPanelctrl.get();
}

bool ReadPanelManager::Running() {
    UiManager* hub = UiManager::_Instance.get();
    // A panel made earlier but hidden by Back still exists, so its active flag decides.
    return hub && hub->ReadPanel && hub->ReadPanel->activeSelf() && CtrlOfHub();
}
