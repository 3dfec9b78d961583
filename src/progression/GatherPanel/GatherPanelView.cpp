/*
 * Finds the wardrobe's widgets, wires its back button to the controller and makes blank rows for
 * the controller to fill.
 */
#include "progression/GatherPanel/GatherPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/GatherPanel/GatherPanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(GatherPanelView)

void GatherPanelView::Init() {
    GatherPanelmanager = GetComponent<GatherPanelManager>();
    // The widgets must be found first, as EventBind binds the button that FindUI stores.
    FindUI();
    EventBind();
}

void GatherPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
    Content = panel.Find("Bg/Scroll View/Viewport/Content");
    GatherItem = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
}

void GatherPanelView::EventBind() {
    using M = GatherPanelManager;
    using C = GatherPanelCtrl;
    // The controller is named by a pointer to the manager's member, together with the method the
    // button calls.
    BindButton(BackBtn.get(), GatherPanelmanager, &M::GatherPanelctrl, &C::Back);
}

eng::Object* GatherPanelView::AddRow() {
    // Callers must expect nullptr: without the template or the list there is nothing to copy or
    // nowhere to put it.
    if (!GatherItem || !Content) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    return GatherItem->Instantiate(engine.scene(), engine.resources(), Content.get());
}
