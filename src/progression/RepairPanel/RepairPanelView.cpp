/*
 * Looks up the bench's widgets by path under the panel's own object and ties four buttons to the
 * controller. Init stores the manager first, then the widgets, then binds, because EventBind uses
 * what the two earlier steps stored. The controller draws through these references and tests them
 * for null, so a widget absent from the panel is left undrawn.
 */
#include "progression/RepairPanel/RepairPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RepairPanel/RepairPanelCtrl.h"
#include "progression/RepairPanel/RepairPanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(RepairPanelView)

void RepairPanelView::Init() {
    RepairPanelmanager = GetComponent<RepairPanelManager>();
    FindUI();
    EventBind();
}

void RepairPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    SelectBtn = panel.FindComponent<eng::Button>("Bg/SelectBtn");
    RepairBtn = panel.FindComponent<eng::Button>("Bg/RepairBtn");
    NameText = panel.FindComponent<eng::Text>("Bg/NameText");
    NowDp = panel.FindComponent<eng::Text>("Bg/NowDp");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
    CountDown = panel.FindComponent<eng::Image>("Bg/CountDown");
    JD = panel.FindComponent<eng::Image>("Bg/JD");
    Artifact = panel.FindComponent<eng::Image>("Bg/Artifact");
    DesObj = panel.Find("Bg/DesObj");
    // The return button and the list are looked up relative to DesObj, so without it both
    // references stay unset.
    if (DesObj) {
        ReturnBtn = DesObj->FindComponent<eng::Button>("ReturnBtn");
        Content = DesObj->Find("Scroll View/Viewport/Content");
    }
    eng::Resources& resources = eng::Engine::Current().resources();
    Grid = resources.LoadTemplate("Grid");
    RepairItem = resources.LoadTemplate("RepairItem");
}

void RepairPanelView::EventBind() {
    using M = RepairPanelManager;
    using C = RepairPanelCtrl;
    // Back forgets the piece and hides the whole panel, while BackTwo on the choice's own button
    // hides the choice alone and keeps the piece.
    BindButton(BackBtn.get(), RepairPanelmanager, &M::RepairPanelctrl, &C::Back);
    BindButton(SelectBtn.get(), RepairPanelmanager, &M::RepairPanelctrl, &C::Refresh);
    BindButton(RepairBtn.get(), RepairPanelmanager, &M::RepairPanelctrl, &C::Repair);
    BindButton(ReturnBtn.get(), RepairPanelmanager, &M::RepairPanelctrl, &C::BackTwo);
}

// The icon is taken by position, not by name: another child placed before it would be drawn on
// instead. SetIcon skips a nullptr.
eng::Image* RepairPanelView::SelectIcon() const {
    if (!SelectBtn) return nullptr;
    eng::Object* select = SelectBtn->gameObject();
    if (select->children().empty()) return nullptr;
    return select->children().front()->GetComponent<eng::Image>();
}
