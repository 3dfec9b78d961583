#include "home/DiaryPanel/DiaryPanelView.h"

#include "home/DiaryPanel/DiaryPanelCtrl.h"
#include "home/DiaryPanel/DiaryPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

ENG_REGISTER(DiaryPanelView)

void DiaryPanelView::Init() {
    DiaryPanelmanager = GetComponent<DiaryPanelManager>();
    FindUI();
    EventBind();
}

void DiaryPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Ad = panel.FindComponent<eng::Button>("Bg/AdBtn");
}

void DiaryPanelView::EventBind() {
    Bind(BackBtn.get(), [](DiaryPanelCtrl& c) { c.Back(); });
    Bind(Ad.get(), [](DiaryPanelCtrl& c) { c.AdBtn(); });
}

void DiaryPanelView::Bind(eng::Button* button, void (*press)(DiaryPanelCtrl&)) {
    if (!button) return;
    eng::Ref<DiaryPanelManager> manager = DiaryPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->DiaryPanelctrl) press(*manager->DiaryPanelctrl);
    });
}
