/*
 * Finds the panel's widgets and row template once, binds the close button and makes list rows on
 * request, so Init has to run before the controller's first Refresh.
 */
#include "progression/SciencePanel/SciencePanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(SciencePanelView)

void SciencePanelView::Init() {
    SciencePanelmanager = GetComponent<SciencePanelManager>();
    FindUI();
    EventBind();
}

void SciencePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    ShowA = panel.Find("Bg/ShowA/Viewport/Content");
    Zl = panel.FindComponent<eng::Text>("Bg/ZL");
    SciItem = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
}

void SciencePanelView::EventBind() {
    using M = SciencePanelManager;
    using C = SciencePanelCtrl;
    BindButton(BackBtn.get(), SciencePanelmanager, &M::SciencePanelctrl, &C::Back);
}

// The row comes as the template has it, already under the list; Refresh adds its script where
// absent and fills it. A nullptr tells Refresh to stop adding rows.
eng::Object* SciencePanelView::AddRow() {
    if (!SciItem || !ShowA) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    return SciItem->Instantiate(engine.scene(), engine.resources(), ShowA.get());
}
