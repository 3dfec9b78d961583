#include "home/ReBuildPanel/ReBuildPanelView.h"

#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_REGISTER(ReBuildPanelView)

void ReBuildPanelView::Init() {
    ReBuildPanelmanager = GetComponent<ReBuildPanelManager>();
    FindUI();
    EventBind();
}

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

void ReBuildPanelView::EventBind() {
    Bind(ReBuild.get(), [](ReBuildPanelCtrl& c) { c.BoReb(); });
    Bind(AdBuild.get(), [](ReBuildPanelCtrl& c) { c.AdReb(); });
    Bind(BackBtn.get(), [](ReBuildPanelCtrl& c) { c.BackBtn(); });
}

void ReBuildPanelView::Bind(eng::Button* button, void (*press)(ReBuildPanelCtrl&)) {
    if (!button) return;
    eng::Ref<ReBuildPanelManager> manager = ReBuildPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->ReBuildPanelctrl) press(*manager->ReBuildPanelctrl);
    });
}
