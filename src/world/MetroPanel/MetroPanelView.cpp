/*
 * Init takes the manager from the same object, looks up the widgets, binds the back button and
 * last asks the controller to list the destinations. FindUI has to run before EventBind, which
 * binds the BackBtn it found.
 */
#include "world/MetroPanel/MetroPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelManager.h"

ENG_REGISTER(MetroPanelView)

void MetroPanelView::Init() {
    MetroPanelmanager = GetComponent<MetroPanelManager>();
    FindUI();
    EventBind();
    // The manager sets MetroPanelctrl before it adds this view; without a manager or controller
    // the first listing is skipped.
    if (MetroPanelmanager && MetroPanelmanager->MetroPanelctrl)
        MetroPanelmanager->MetroPanelctrl->Refresh();
}

void MetroPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Content = panel.Find("Bg/Scroll View/Viewport/BtnContent");
    ZhanDian = eng::Engine::Current().resources().LoadTemplate("MetroD");
}

void MetroPanelView::EventBind() {
    BindButton(BackBtn.get(), MetroPanelmanager, &MetroPanelManager::MetroPanelctrl,
               &MetroPanelCtrl::Back);
}
