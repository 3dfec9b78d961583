/*
 * Init stores the manager and runs two empty steps, so the panel's content stays as the template
 * has it.
 */
#include "shell/NoticePanel/NoticePanelView.h"

#include "platform/scene/Registry.h"
#include "shell/NoticePanel/NoticePanelCtrl.h"
#include "shell/NoticePanel/NoticePanelManager.h"

ENG_REGISTER(NoticePanelView)

void NoticePanelView::Init() {
    NoticePanelmanager = GetComponent<NoticePanelManager>();
    FindUI();
    EventBind();
}

void NoticePanelView::FindUI() {}

void NoticePanelView::EventBind() {}
