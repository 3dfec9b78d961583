/*
 * Looks up the panel's widgets by path, fills in the fixed texts and connects the three buttons to
 * the controller. FindUI has to run before EventBind, which passes on the buttons it found. Name,
 * price and product are left for the controller to fill at each redraw.
 */
#include "guests/EntPanel/EntPanelView.h"

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(EntPanelView)

void EntPanelView::Init() {
    EntPanelmanager = GetComponent<EntPanelManager>();
    FindUI();
    EventBind();
}

void EntPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Name = panel.FindComponent<eng::Text>("Bg/Image/Name");
    WorkP = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
    EntBg = panel.Find("Bg/EntBg");
    // Paths below are relative to EntBg; if it is missing, its widgets stay empty and the later
    // tests skip their texts.
    if (EntBg) {
        EntTips = EntBg->FindComponent<eng::Text>("Tips");
        Work = EntBg->Find("Work");
        PGold = EntBg->FindComponent<eng::Text>("PGold");
        EntBtn = EntBg->FindComponent<eng::Button>("EntBtn");
        Ep = EntBg->FindComponent<eng::Text>("PEp");
    }
    ProBg = panel.Find("Bg/ProBg");
    if (ProBg) {
        Prop = ProBg->FindComponent<eng::Image>("Icon");
        PropN = ProBg->FindComponent<eng::Text>("Text");
        PropTips = ProBg->FindComponent<eng::Text>("Tips");
        ProBtn = ProBg->FindComponent<eng::Button>("ProBtn");
    }
    if (Title) Title->text = Tools::StrHin(kEntrustText);
    if (EntTips) EntTips->text = Tools::StrHin(kPickJob);
    if (EntBtn) Tools::SetLabel(EntBtn->gameObject(), Tools::StrHin(kEntrustText));
    // The 5 is written out here and must be kept equal to EntPanelCtrl::kEnergy, which is what a
    // job really takes.
    if (Ep) Ep->text = Tools::StrHin(kEnergyText) + "5";
    if (ProBtn) Tools::SetLabel(ProBtn->gameObject(), Tools::StrHin(kCollectText));
}

void EntPanelView::EventBind() {
    using M = EntPanelManager;
    using C = EntPanelCtrl;
    // The press is bound by way of the manager's EntPanelctrl member, not to a controller
    // directly.
    BindButton(BackBtn.get(), EntPanelmanager, &M::EntPanelctrl, &C::Back);
    BindButton(EntBtn.get(), EntPanelmanager, &M::EntPanelctrl, &C::EntNpc);
    BindButton(ProBtn.get(), EntPanelmanager, &M::EntPanelctrl, &C::AddProp);
}
