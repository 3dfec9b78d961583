/*
 * Connects the recruiting panel's widgets to its controller. Init fetches the manager from the
 * same object, finds the widgets and then binds the buttons, which needs both earlier steps.
 * Clicks reach the controller through the manager's RecPanelctrl.
 */
#include "guests/RecPanel/RecPanelView.h"

#include "guests/RecPanel/RecPanelCtrl.h"
#include "guests/RecPanel/RecPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(RecPanelView)

void RecPanelView::Init() {
    RecPanelmanager = GetComponent<RecPanelManager>();
    FindUI();
    EventBind();
}

// The paths are relative to the panel object and must match its hierarchy. Price, name and gold
// texts are only located here and get no value.
void RecPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    RecBtn = panel.FindComponent<eng::Button>("Bg/RecBtn");
    Work = panel.Find("Bg/Work");
    Prop = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Tips = panel.FindComponent<eng::Text>("Bg/Image/Tips");
    PGold = panel.FindComponent<eng::Text>("Bg/Image/PGold");
    Name = panel.FindComponent<eng::Text>("Bg/Image/Name");
    Gold = panel.FindComponent<eng::Text>("Bg/Gold");
    // A label whose widget was not found is skipped, so Init still completes.
    if (RecBtn) Tools::SetLabel(RecBtn->gameObject(), Tools::StrHin(kRecruitText));
    if (Title) Title->text = Tools::StrHin(kRecruitText);
    if (Tips) Tips->text = Tools::StrHin(kTipsText);
}

void RecPanelView::EventBind() {
    using M = RecPanelManager;
    using C = RecPanelCtrl;
    BindButton(BackBtn.get(), RecPanelmanager, &M::RecPanelctrl, &C::Back);
    BindButton(RecBtn.get(), RecPanelmanager, &M::RecPanelctrl, &C::RecNpc);
}
