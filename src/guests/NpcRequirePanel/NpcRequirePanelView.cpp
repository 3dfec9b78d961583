/*
 * Resolves the panel's widgets by their paths below its own object, writes the fixed texts and
 * connects four buttons to the controller. Init keeps that order because the texts and the
 * bindings both use the references FindUI has just stored. The ordered dish is not filled in here.
 */
#include "guests/NpcRequirePanel/NpcRequirePanelView.h"

#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(NpcRequirePanelView)

namespace {

// A widget missing from the panel is skipped, so its text is simply not set.
void SetText(const eng::Ref<eng::Text>& text, int id) {
    if (text) text->text = Tools::StrHin(id);
}

void SetLabel(const eng::Ref<eng::Button>& button, int id) {
    if (button) Tools::SetLabel(button->gameObject(), Tools::StrHin(id));
}

}  // namespace

void NpcRequirePanelView::Init() {
    NpcRequirePanelmanager = GetComponent<NpcRequirePanelManager>();
    FindUI();
    EventBind();
}

void NpcRequirePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
    EnterBtn = panel.FindComponent<eng::Button>("Bg/EnterBtn");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    LeadBtn = panel.FindComponent<eng::Button>("Bg/LeadBtn");
    Back = panel.FindComponent<eng::Button>("Bg/Back");
    Icon = panel.FindComponent<eng::Image>("Bg/Prop/Icon");
    Number = panel.FindComponent<eng::Text>("Bg/Prop/Number");
    PriceText = panel.FindComponent<eng::Text>("Bg/PriceText");
    MTitle = panel.FindComponent<eng::Text>("Bg/Imag/Text");
    MTips = panel.FindComponent<eng::Text>("Bg/Imag/Tips");
    Menu = panel.Find("Bg/Menu");
    // Only the template is loaded here; a row exists once something instantiates it.
    MItem = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
    SetText(Title, kTitleText);
    SetText(MTitle, kMenuTitle);
    SetText(MTips, kMenuTip);
    SetLabel(EnterBtn, kServeLabel);
    SetLabel(BackBtn, kRefuseLabel);
    SetLabel(LeadBtn, kLeadLabel);
}

void NpcRequirePanelView::EventBind() {
    using M = NpcRequirePanelManager;
    using C = NpcRequirePanelCtrl;
    // Each binding names the manager and its controller field instead of the controller itself, so
    // Init must have stored the manager reference before this point.
    BindButton(EnterBtn.get(), NpcRequirePanelmanager, &M::NpcRequirePanelctrl, &C::Serving);
    BindButton(BackBtn.get(), NpcRequirePanelmanager, &M::NpcRequirePanelctrl, &C::GoRefuse);
    BindButton(LeadBtn.get(), NpcRequirePanelmanager, &M::NpcRequirePanelctrl, &C::SugMenu);
    BindButton(Back.get(), NpcRequirePanelmanager, &M::NpcRequirePanelctrl, &C::Back);
}
