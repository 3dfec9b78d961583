/*
 * Looks up the panel's widgets by path, ties its three buttons to the controller and builds list
 * rows on request. Widgets are looked up once in Init and kept. The controller fills them in and
 * removes the rows again.
 */
#include "home/PrayPanel/PrayPanelView.h"

#include "home/PrayPanel/PrayPanelCtrl.h"
#include "home/PrayPanel/PrayPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(PrayPanelView)

void PrayPanelView::Init() {
    PrayPanelmanager = GetComponent<PrayPanelManager>();
    // The widgets must be found before binding, as EventBind hands over the button references that
    // FindUI sets.
    FindUI();
    EventBind();
}

void PrayPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    BoBtn = panel.FindComponent<eng::Button>("Bg/BoBtn");
    AdBtn = panel.FindComponent<eng::Button>("Bg/AdBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Gods = panel.FindComponent<eng::Image>("Bg/Image/Gods");
    BoT = panel.FindComponent<eng::Text>("Bg/BoBtn/Text");
    Name = panel.FindComponent<eng::Text>("Bg/Image/Name");
    Icon = panel.FindComponent<eng::Image>("Bg/Image/Icon");
    PF = panel.Find("Bg/Image/Item/Viewport/Content");
    Item = eng::Engine::Current().resources().LoadTemplate(kItemTemplate);
}

// Each button is given the manager and the manager's field for the controller, not the controller
// itself.
void PrayPanelView::EventBind() {
    using M = PrayPanelManager;
    using C = PrayPanelCtrl;
    BindButton(BackBtn.get(), PrayPanelmanager, &M::PrayPanelctrl, &C::Back);
    BindButton(BoBtn.get(), PrayPanelmanager, &M::PrayPanelctrl, &C::BoGo);
    BindButton(AdBtn.get(), PrayPanelmanager, &M::PrayPanelctrl, &C::AdGo);
}

// Looked up anew on each call, and also while the list is hidden by ShowRoom.
eng::Object* PrayPanelView::ItemList() const {
    return gameObject()->Find("Bg/Image/Item");
}

// The row becomes a child of PF, which is where the controller's Cle looks for rows to destroy. A
// template lacking one of the two children still gives a row, just without that part.
eng::Object* PrayPanelView::AddRow(const std::string& icon, const std::string& text) {
    if (!Item || !PF) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* row = Item->Instantiate(engine.scene(), engine.resources(), PF.get());
    if (!row) return nullptr;
    if (auto* image = row->FindComponent<eng::Image>("Icon")) image->sprite = icon;
    if (auto* label = row->FindComponent<eng::Text>("Text")) label->text = text;
    return row;
}
