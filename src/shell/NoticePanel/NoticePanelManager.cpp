/*
 * Adds both scripts to the panel's object, where their Init looks up this manager, so it must
 * already be attached there.
 */
#include "shell/NoticePanel/NoticePanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/NoticePanel/NoticePanelCtrl.h"
#include "shell/NoticePanel/NoticePanelView.h"

ENG_REGISTER(NoticePanelManager)

void NoticePanelManager::Init() {
    NoticePanelctrl = gameObject()->AddComponent<NoticePanelCtrl>();
    NoticePanelctrl->Init();
    NoticePanelview = gameObject()->AddComponent<NoticePanelView>();
    NoticePanelview->Init();
}
