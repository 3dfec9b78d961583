/*
 * Finds the list and loads the row template, then has the controller fill the list. FindUI must
 * come before Refresh, which makes no rows while either is missing.
 */
#include "shell/SelectPanel/SelectPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "shell/SelectPanel/SelectPanelCtrl.h"
#include "shell/SelectPanel/SelectPanelManager.h"

ENG_REGISTER(SelectPanelView)

void SelectPanelView::Init() {
    SelectPanelmanager = GetComponent<SelectPanelManager>();
    FindUI();
    if (SelectPanelmanager && SelectPanelmanager->SelectPanelctrl)
        SelectPanelmanager->SelectPanelctrl->Refresh();
}

void SelectPanelView::FindUI() {
    Content = gameObject()->Find("Bg/Scroll View/Viewport/Content");
    RegisterItem = eng::Engine::Current().resources().LoadTemplate("RegisterItem");
}
