/*
 * Looks up the guide's movable pointer and keeps it in Move, where other code can reach it once
 * Init has run.
 */
#include "shell/GuidePanel/GuidePanelView.h"

#include "platform/scene/Registry.h"
#include "shell/GuidePanel/GuidePanelCtrl.h"
#include "shell/GuidePanel/GuidePanelManager.h"

ENG_REGISTER(GuidePanelView)

void GuidePanelView::Init() {
    GuidePanelmanager = GetComponent<GuidePanelManager>();
    FindUI();
    EventBind();
}

void GuidePanelView::FindUI() {
    eng::Object& panel = *gameObject();
    Move = panel.Find("Bg/Bu");
}

void GuidePanelView::EventBind() {}
