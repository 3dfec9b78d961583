/*
 * Connects the panel's two buttons to the controller. The buttons are bound through the manager's
 * reference to the controller, so the view keeps none of its own.
 */
#include "home/DiaryPanel/DiaryPanelView.h"

#include "home/DiaryPanel/DiaryPanelCtrl.h"
#include "home/DiaryPanel/DiaryPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"

ENG_REGISTER(DiaryPanelView)

void DiaryPanelView::Init() {
    DiaryPanelmanager = GetComponent<DiaryPanelManager>();
    // The lookup has to come before the binding, because EventBind passes on the button pointers
    // that FindUI stores.
    FindUI();
    EventBind();
}

void DiaryPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Ad = panel.FindComponent<eng::Button>("Bg/AdBtn");
}

void DiaryPanelView::EventBind() {
    using M = DiaryPanelManager;
    using C = DiaryPanelCtrl;
    BindButton(BackBtn.get(), DiaryPanelmanager, &M::DiaryPanelctrl, &C::Back);
    BindButton(Ad.get(), DiaryPanelmanager, &M::DiaryPanelctrl, &C::AdBtn);
}
