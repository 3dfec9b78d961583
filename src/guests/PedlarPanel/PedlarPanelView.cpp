/*
 * Looks up the trip panel's widgets, loads its two row templates and binds its buttons, and gives
 * the controller AddRow for filling the lists. The basket part and the choice part are separate
 * subtrees, which the controller shows in turn. FindUI must run before EventBind, which reads the
 * button references it stores.
 */
#include "guests/PedlarPanel/PedlarPanelView.h"

#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(PedlarPanelView)

void PedlarPanelView::Init() {
    PedlarPanelmanager = GetComponent<PedlarPanelManager>();
    FindUI();
    EventBind();
}

void PedlarPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    ON = panel.FindComponent<eng::Button>("Bg/ON");
    Tips = panel.FindComponent<eng::Text>("Bg/Back/Tips");
    Text = panel.Find("Bg/Text");
    // The paths inside are relative to this part. If the part is missing, its widgets stay unset,
    // and the controller tests them before use.
    if (Text) {
        Maox = Text->Find("Item/Viewport/Content");
        PrBtn = Text->FindComponent<eng::Button>("LqBtn");
        ADBtn = Text->FindComponent<eng::Button>("ADBtn");
        Jd = Text->FindComponent<eng::Slider>("Time");
    }
    Mx = panel.Find("Bg/Mx");
    if (Mx) {
        Content = Mx->Find("Content");
        EpBtn = Mx->FindComponent<eng::Button>("EpBt");
        Ep = Mx->FindComponent<eng::Text>("EpBt/Ep");
    }
    eng::Resources& resources = eng::Engine::Current().resources();
    PropItem = resources.LoadTemplate(kLootTemplate);
    PedlarItem = resources.LoadTemplate(kChoiceTemplate);
}

void PedlarPanelView::EventBind() {
    using M = PedlarPanelManager;
    using C = PedlarPanelCtrl;
    // Bindings go through the manager's controller field, so the manager must already be stored by
    // Init.
    BindButton(ON.get(), PedlarPanelmanager, &M::PedlarPanelctrl, &C::Back);
    BindButton(EpBtn.get(), PedlarPanelmanager, &M::PedlarPanelctrl, &C::EpBtn);
    BindButton(PrBtn.get(), PedlarPanelmanager, &M::PedlarPanelctrl, &C::PrBtn);
    BindButton(ADBtn.get(), PedlarPanelmanager, &M::PedlarPanelctrl, &C::ADgo);
}

eng::Object* PedlarPanelView::AddRow(const std::shared_ptr<const eng::Template>& row,
                                     eng::Object* parent) {
    // The null result lets ShowLoot and ShowChoices stop filling instead of writing to a row that
    // does not exist.
    if (!row || !parent) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    return row->Instantiate(engine.scene(), engine.resources(), parent);
}
