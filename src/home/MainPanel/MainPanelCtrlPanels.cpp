// The HUD's buttons that open panels of their own, and the offline-earnings pop-up its start
// opens.

#include "home/DiaryPanel/DiaryPanelCtrl.h"
#include "home/DiaryPanel/DiaryPanelManager.h"
#include "home/InventoryPanel/InventoryPanelCtrl.h"
#include "home/InventoryPanel/InventoryPanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "progression/TalentPanel/TalentPanelCtrl.h"
#include "progression/TalentPanel/TalentPanelManager.h"
#include "shell/UiManager.h"

// Bound by the view under the name "Set"; with no hub the tap does nothing.
void MainPanelCtrl::Set() {
    if (UiManager::_Instance) UiManager::_Instance->InitSetPanel();
}

void MainPanelCtrl::PlaAcc() {
    if (UiManager::_Instance) UiManager::_Instance->InitAccoutDesPanel();
}

// The hub opens the panel first, because its manager and controller are looked up only afterwards;
// if either is absent, the refresh is skipped.
void MainPanelCtrl::Pac() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitPackPanel();
    if (hub->PackPanelManager && hub->PackPanelManager->PackPanelctrl)
        hub->PackPanelManager->PackPanelctrl->RefreshTwo();
}

void MainPanelCtrl::WMap() {
    if (UiManager::_Instance) UiManager::_Instance->InitWMapPanel();
}

// Reached by name through SendMessage, so a rename here must also change the string in the view's
// EventBind and the entry in ENG_METHODS.
void MainPanelCtrl::TaiBtn() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitTalentPanel();
    if (hub->TalentPanelManager && hub->TalentPanelManager->TalentPanelctrl)
        hub->TalentPanelManager->TalentPanelctrl->Refresh();
}

void MainPanelCtrl::Op() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitReBuildPanel();
    if (hub->ReBuildPanelManager && hub->ReBuildPanelManager->ReBuildPanelctrl)
        hub->ReBuildPanelManager->ReBuildPanelctrl->Refreshc();
}

// The view wires this to the button at Bg/Equ, so handler and widget do not share a name.
void MainPanelCtrl::Sci() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitSciencePanel();
    if (hub->SciencePanelManager && hub->SciencePanelManager->SciencePanelctrl)
        hub->SciencePanelManager->SciencePanelctrl->Refresh();
}

void MainPanelCtrl::Diary() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitDiaryPanel();
    if (hub->DiaryPanelManager && hub->DiaryPanelManager->DiaryPanelctrl)
        hub->DiaryPanelManager->DiaryPanelctrl->Refreshc();
}

// Unlike the button handlers, this dereferences the hub without a test, so it may run only once a
// hub exists; if the panel has no controller, it ends quietly.
void MainPanelCtrl::OpenOfflineEarnings() {
    UiManager& hub = *UiManager::_Instance;
    hub.InitInventoryPanel();
    if (!hub.InventoryPanelManager || !hub.InventoryPanelManager->InventoryPanelctrl) return;
    InventoryPanelCtrl& earnings = *hub.InventoryPanelManager->InventoryPanelctrl;
    // Pricing comes before the refresh; keep this order so that the refresh runs on the new price.
    earnings.Mtbo();
    earnings.Refresh();
}
