/*
 * Finds the back button and the list content by path and binds the button to the controller. Init
 * fetches the manager before EventBind, because the binding reaches the controller through it.
 */
#include "progression/TalentPanel/TalentPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/TalentPanel/TalentPanelCtrl.h"
#include "progression/TalentPanel/TalentPanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(TalentPanelView)

void TalentPanelView::Init() {
    TalentPanelmanager = GetComponent<TalentPanelManager>();
    FindUI();
    EventBind();
}

void TalentPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Talent = panel.Find("Bg/ShowA/Viewport/Content");
}

void TalentPanelView::EventBind() {
    BindButton(BackBtn.get(), TalentPanelmanager, &TalentPanelManager::TalentPanelctrl,
               &TalentPanelCtrl::BackBtn);
}
