/*
 * Finds the head panel's widgets, loads its row template and ties the close button to the
 * controller.
 */
#include "shell/HeadPanel/HeadPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/HeadPanel/HeadPanelCtrl.h"
#include "shell/HeadPanel/HeadPanelManager.h"

ENG_REGISTER(HeadPanelView)

void HeadPanelView::Init() {
    HeadPanelmanager = GetComponent<HeadPanelManager>();
    FindUI();
    EventBind();
}

void HeadPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    HeadIcon = panel.Find("Bg/HeadIcon");
    Back = panel.FindComponent<eng::Button>("Bg/Back");
    HeadPanelItem = eng::Engine::Current().resources().LoadTemplate("HeadPanelItem");
}

void HeadPanelView::EventBind() {
    if (!Back) return;
    // The listener takes its own copy of this reference and checks it at each click, so a click
    // after the manager is gone does nothing.
    eng::Ref<HeadPanelManager> manager = HeadPanelmanager;
    Back->AddListener([manager] {
        if (manager && manager->HeadPanelctrl) manager->HeadPanelctrl->Back();
    });
}
