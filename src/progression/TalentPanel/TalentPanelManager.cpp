/*
 * Puts the controller and then the view on its own object and initialises each at once; they reach
 * each other through this manager.
 */
#include "progression/TalentPanel/TalentPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/TalentPanel/TalentPanelCtrl.h"
#include "progression/TalentPanel/TalentPanelView.h"

ENG_REGISTER(TalentPanelManager)

void TalentPanelManager::Init() {
    TalentPanelctrl = gameObject()->AddComponent<TalentPanelCtrl>();
    TalentPanelctrl->Init();
    TalentPanelview = gameObject()->AddComponent<TalentPanelView>();
    TalentPanelview->Init();
}
