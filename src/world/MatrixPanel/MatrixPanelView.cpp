/*
 * Prepares the panel's widgets and triggers its first list. The order in Init matters: the manager
 * is needed for the button binding, and the list needs Content and the row template that FindUI
 * fetches.
 */
#include "world/MatrixPanel/MatrixPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "world/MatrixPanel/MatrixPanelCtrl.h"
#include "world/MatrixPanel/MatrixPanelManager.h"

ENG_REGISTER(MatrixPanelView)

void MatrixPanelView::Init() {
    MatrixPanelmanager = GetComponent<MatrixPanelManager>();
    FindUI();
    EventBind();
    if (MatrixPanelmanager && MatrixPanelmanager->MatrixPanelctrl)
        MatrixPanelmanager->MatrixPanelctrl->Refresh();
}

void MatrixPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/Close");
    Title = panel.FindComponent<eng::Text>("Bg/Title");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
    Content = panel.Find("Bg/Content");
    // A template rather than a child of the panel; the controller makes its rows from it and lists
    // nothing when it is missing.
    MatrixItem = eng::Engine::Current().resources().LoadTemplate("MatrixItem");
}

void MatrixPanelView::EventBind() {
    BindButton(BackBtn.get(), MatrixPanelmanager, &MatrixPanelManager::MatrixPanelctrl,
               &MatrixPanelCtrl::Back);
}
