/*
 * Finds the dialogue's widgets by their paths under the panel and binds the back button. In Init
 * the manager and the widgets must be fetched before EventBind, which uses both. The paths have to
 * match the child names in the panel's template.
 */
#include "guests/FavorabilityPanel/FavorabilityPanelView.h"

#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(FavorabilityPanelView)

void FavorabilityPanelView::Init() {
    FavorabilityPanelmanager = GetComponent<FavorabilityPanelManager>();
    FindUI();
    EventBind();
}

void FavorabilityPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    HeadIcon = panel.FindComponent<eng::Image>("Bg/HeadIcon");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Name = panel.FindComponent<eng::Text>("Bg/Name");
    Slider = panel.FindComponent<eng::Slider>("Bg/Slider");
    PresentEXP = panel.FindComponent<eng::Text>("Bg/PresentEXP");
    LVText = panel.FindComponent<eng::Text>("Bg/LVText");
    PlotText = panel.FindComponent<eng::Text>("Bg/PlotText");
    OptionObject = panel.Find("Bg/OptionObject");
    // The reply row is a template of its own, not a child of the panel; the controller makes one
    // copy for each reply.
    FavoranilityItem = eng::Engine::Current().resources().LoadTemplate(kRowTemplate);
    PropIcon = panel.Find("Bg/PropIcon");
    // Icon and PropName lie below PropIcon, so without it they stay unset; the controller tests
    // for that.
    if (PropIcon) {
        Icon = PropIcon->FindComponent<eng::Image>("Icon");
        PropName = PropIcon->FindComponent<eng::Text>("Text");
    }
}

void FavorabilityPanelView::EventBind() {
    using M = FavorabilityPanelManager;
    using C = FavorabilityPanelCtrl;
    // Back belongs to the controller, which is named here through the manager's member.
    BindButton(BackBtn.get(), FavorabilityPanelmanager, &M::FavorabilityPanelctrl, &C::Back);
}
