/*
 * Connects the panel's widgets to the controller.
 */
#include "world/FoundPanel/FoundPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "world/FoundPanel/FoundPanelCtrl.h"
#include "world/FoundPanel/FoundPanelManager.h"

ENG_REGISTER(FoundPanelView)

void FoundPanelView::Init() {
    FoundPanelmanager = GetComponent<FoundPanelManager>();
    // The order matters: binding needs the buttons found here, and Refresh comes back through the
    // manager to this view for Content and the row template.
    FindUI();
    EventBind();
    if (FoundPanelmanager && FoundPanelmanager->FoundPanelctrl)
        FoundPanelmanager->FoundPanelctrl->Refresh();
}

void FoundPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Content = panel.Find("Bg/Scroll View/Viewport/Content");
    // The row template is loaded by name, not looked up under the panel; AddRow makes no row while
    // it is null.
    FoundItem = eng::Engine::Current().resources().LoadTemplate("FoundItem");
    ReturnBtn = panel.FindComponent<eng::Button>("Bg/ReturnBtn");
    StarGameBtn = panel.FindComponent<eng::Button>("Bg/StarGameBtn");
}

void FoundPanelView::EventBind() {
    using M = FoundPanelManager;
    BindButton(ReturnBtn.get(), FoundPanelmanager, &M::FoundPanelctrl, &FoundPanelCtrl::Back);
    BindButton(StarGameBtn.get(), FoundPanelmanager, &M::FoundPanelctrl, &FoundPanelCtrl::StarGame);
}
