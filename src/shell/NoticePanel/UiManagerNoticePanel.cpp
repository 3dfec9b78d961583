// The hub's opener of the notice panel; no operation of the game opens it.

#include "shell/NoticePanel/NoticePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitNoticePanel() {
    PanelRegistry::Open(*this, "NoticePanel", NoticePanel, NoticePanelManager,
                        PanelPlacement::Stretched);
}
