/*
 * Looks up the panel's widgets by path and ties three of its buttons to the controller. Init first
 * finds the manager on the same object, then the widgets, then binds, because EventBind hands on
 * the manager and the buttons found before it.
 */
#include "home/ReBuildPanel/ReBuildPanelView.h"

#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(ReBuildPanelView)

void ReBuildPanelView::Init() {
    ReBuildPanelmanager = GetComponent<ReBuildPanelManager>();
    FindUI();
    EventBind();
}

// Paths start at the panel's own object, so renaming or moving a node in the template means
// changing its path here; Bo, for one, sits inside the ReBuild button.
void ReBuildPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    ReBuild = panel.FindComponent<eng::Button>("Bg/ReBuild");
    Bo = panel.FindComponent<eng::Text>("Bg/ReBuild/Bo");
    AdBuild = panel.FindComponent<eng::Button>("Bg/AdBuild");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    BuildName = panel.FindComponent<eng::Text>("Bg/BuildName");
    Icon = panel.FindComponent<eng::Image>("Bg/Icon");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
    Title = panel.FindComponent<eng::Text>("Bg/Build/Title");
    Gold = panel.FindComponent<eng::Text>("Bg/Gold");
    Container = panel.Find("Bg/Container");
    RTr = panel.FindComponent<eng::Button>("Bg/RTr");
    Item = eng::Engine::Current().resources().LoadTemplate("RebBuildItem");
}

// Each binding names the controller through the manager's member.
void ReBuildPanelView::EventBind() {
    using M = ReBuildPanelManager;
    using C = ReBuildPanelCtrl;
    BindButton(ReBuild.get(), ReBuildPanelmanager, &M::ReBuildPanelctrl, &C::BoReb);
    BindButton(AdBuild.get(), ReBuildPanelmanager, &M::ReBuildPanelctrl, &C::AdReb);
    BindButton(BackBtn.get(), ReBuildPanelmanager, &M::ReBuildPanelctrl, &C::BackBtn);
}
