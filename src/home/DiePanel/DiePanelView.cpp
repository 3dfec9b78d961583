/*
 * Finds the pop-up's widgets, binds its three buttons to the controller and makes the gift rows.
 * The controller drives it: it adds rows through AddRow, switches the objects from GiftParts on or
 * off, and clears the rows by destroying the children of Gift.
 */
#include "home/DiePanel/DiePanelView.h"

#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(DiePanelView)

void DiePanelView::Init() {
    DiePanelmanager = GetComponent<DiePanelManager>();
    FindUI();
    EventBind();
}

void DiePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Btn = panel.FindComponent<eng::Button>("Bg/Btn");
    GBtn = panel.FindComponent<eng::Button>("Bg/GBtn");
    // Gift lies inside GiftList, found below, so hiding the list hides its rows without removing
    // them.
    Gift = panel.Find("Bg/Gift/Viewport/Content");
    Heading = panel.Find("Bg/Image");
    GiftList = panel.Find("Bg/Gift");
    Die = panel.Find("Bg/Die");
    Revive = panel.FindComponent<eng::Button>("Bg/Die/Revive");
    DItem = eng::Engine::Current().resources().LoadTemplate(kItemTemplate);
}

void DiePanelView::EventBind() {
    using M = DiePanelManager;
    using C = DiePanelCtrl;
    BindButton(Btn.get(), DiePanelmanager, &M::DiePanelctrl, &C::GoldBtn);
    BindButton(GBtn.get(), DiePanelmanager, &M::DiePanelctrl, &C::ADBtn);
    BindButton(Revive.get(), DiePanelmanager, &M::DiePanelctrl, &C::Revive);
}

// The buttons are components, so their objects are fetched for switching. An entry is null where a
// widget was not found, and the caller has to skip it.
std::array<eng::Object*, 4> DiePanelView::GiftParts() const {
    auto of = [](const eng::Ref<eng::Button>& b) { return b ? b->gameObject() : nullptr; };
    return {Heading.get(), GiftList.get(), of(Btn), of(GBtn)};
}

// The row is made as a child of Gift, which is what lets the controller's Eliminate find it again.
// A row lacking one of the three children is still returned, with the others filled in.
eng::Object* DiePanelView::AddRow(const std::string& text, const std::string& icon,
                                  const std::string& num) {
    if (!DItem || !Gift) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* row = DItem->Instantiate(engine.scene(), engine.resources(), Gift.get());
    if (!row) return nullptr;
    if (auto* label = row->FindComponent<eng::Text>("Text")) label->text = text;
    if (auto* image = row->FindComponent<eng::Image>("Icon")) image->sprite = icon;
    if (auto* count = row->FindComponent<eng::Text>("Num")) count->text = num;
    return row;
}
