/*
 * Looks up the panel's widgets once, then sets labels and visibility when the controller asks.
 * Init has a fixed order: FindUI fills the references that FixedTexts and EventBind go on to use.
 * Clicks travel through the manager to the controller, which calls back into the setters here, so
 * the sleeping state itself is not kept in the view.
 */
#include "player/SleepPanel/SleepPanelView.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(SleepPanelView)

namespace {

// Turns an empty reference into a null object, which ShowObject then ignores.
template <class Widget>
eng::Object* ObjectOf(const eng::Ref<Widget>& widget) {
    return widget ? widget->gameObject() : nullptr;
}

void ShowObject(eng::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The dream button's title and the line under it saying what it pays.
void LabelDream(eng::Button* button, int title, int tips) {
    if (!button) return;
    eng::Object* owner = button->gameObject();
    Tools::SetLabel(owner, Tools::StrHin(title));
    // The search starts at the dream button, so "Tips" here is the line below that button and not
    // the panel's own Tips.
    if (auto* line = owner->FindComponent<eng::Text>("Tips")) line->text = Tools::StrHin(tips);
}

}  // namespace

void SleepPanelView::Init() {
    // The manager must already sit on this object, as the buttons are bound through it.
    SleepPanelmanager = GetComponent<SleepPanelManager>();
    FindUI();
    FixedTexts();
    EventBind();
}

// A path names each parent, so moving a widget in the template breaks its lookup: BackBtn is found
// only below Bg.
void SleepPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    SleepBtn = panel.FindComponent<eng::Button>("SleepBtn");
    Bg = panel.FindComponent<eng::Image>("Bg");
    NowEp = panel.FindComponent<eng::Text>("Bg/NowEp");
    Face = panel.FindComponent<eng::Image>("Bg/Face");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Ep = panel.FindComponent<eng::Slider>("Ep");
    Tips = panel.FindComponent<eng::Text>("Tips");
    CmBtn = panel.FindComponent<eng::Button>("Tips/CmBtn");
    QmBtn = panel.FindComponent<eng::Button>("Tips/QmBtn");
    FtBtn = panel.FindComponent<eng::Button>("Tips/FtBtn");
    LcBtn = panel.FindComponent<eng::Button>("Tips/LcBtn");
}

void SleepPanelView::FixedTexts() {
    Tools::SetLabel(ObjectOf(Tips), Tools::StrHin(kDreamsText));
    LabelDream(CmBtn.get(), kCmText, kCmTips);
    LabelDream(QmBtn.get(), kQmText, kQmTips);
    LabelDream(FtBtn.get(), kFtText, kFtTips);
    LabelDream(LcBtn.get(), kLcText, kLcTips);
}

void SleepPanelView::EventBind() {
    using M = SleepPanelManager;
    using C = SleepPanelCtrl;
    // One binding serves both falling asleep and waking. The controller's state picks between
    // them, and SetSleepText changes only the label.
    BindButton(SleepBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::Sleep);
    BindButton(BackBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::Back);
    BindButton(CmBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::CmDream);
    BindButton(QmBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::QmDream);
    BindButton(FtBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::FtDream);
    BindButton(LcBtn.get(), SleepPanelmanager, &M::SleepPanelctrl, &C::LcDream);
}

void SleepPanelView::SetSleepText(int id) {
    Tools::SetLabel(ObjectOf(SleepBtn), Tools::StrHin(id));
}

// Switches the whole object, so the energy text, face and back button below it go too. The slider
// and the sleep button lie outside Bg and stay.
void SleepPanelView::ShowBg(bool shown) {
    ShowObject(ObjectOf(Bg), shown);
}

// The four dream buttons are children of Tips, so they appear and vanish with it.
void SleepPanelView::ShowTips(bool shown) {
    ShowObject(ObjectOf(Tips), shown);
}
