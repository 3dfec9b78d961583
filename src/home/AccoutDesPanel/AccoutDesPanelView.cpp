/*
 * Looks up the profile's widgets and badge templates, wires the back button and triggers the first
 * drawing. FindUI has to come before the other two steps, since EventBind needs the button and the
 * controller's Refresh reads the widgets stored here.
 */
#include "home/AccoutDesPanel/AccoutDesPanelView.h"

#include <string>

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER(AccoutDesPanelView)

void AccoutDesPanelView::Init() {
    AccoutDesPanelmanager = GetComponent<AccoutDesPanelManager>();
    FindUI();
    EventBind();
    if (AccoutDesPanelmanager && AccoutDesPanelmanager->AccoutDesPanelctrl)
        AccoutDesPanelmanager->AccoutDesPanelctrl->Refresh();
}

void AccoutDesPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Hao = panel.FindComponent<eng::Text>("Bg/Image/Hao");
    Tj = panel.FindComponent<eng::Text>("Bg/Image/Tj");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Xh = panel.Find("Bg/Image/Star/Viewport/Content");
    Content = panel.Find("Bg/Image/Friends/List/Viewport/Content");
    Fname = panel.FindComponent<eng::Text>("Bg/Image/Friends/Detail/Fname");
    Fexp = panel.FindComponent<eng::Text>("Bg/Image/Friends/Detail/Fexp");
    Fguan = panel.FindComponent<eng::Text>("Bg/Image/Friends/Detail/Fguan");
    Fxin = panel.FindComponent<eng::Text>("Bg/Image/Friends/Detail/Fxin");
    eng::Resources& resources = eng::Engine::Current().resources();
    // The cast turns the sum back into a letter, so k = 2 loads "Xkxc"; the index is the badge
    // number that BadgeFor returns.
    for (int k = 0; k < kBadges; ++k)
        Xx[k] = resources.LoadTemplate(std::string("Xkx") + char('a' + k));
}

void AccoutDesPanelView::EventBind() {
    if (!BackBtn) return;
    eng::Ref<AccoutDesPanelManager> manager = AccoutDesPanelmanager;
    // The listener holds its own copy of the manager ref and tests it at each click, so it does
    // not depend on this view.
    BackBtn->AddListener([manager] {
        if (manager && manager->AccoutDesPanelctrl) manager->AccoutDesPanelctrl->Back();
    });
}
