/*
 * Assembles the guide pointer on its own object; the pointer itself can be reached through
 * GuidePanelview after Init has finished.
 */
#include "shell/GuidePanel/GuidePanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/GuidePanel/GuidePanelCtrl.h"
#include "shell/GuidePanel/GuidePanelView.h"

ENG_REGISTER(GuidePanelManager)

void GuidePanelManager::Init() {
    GuidePanelctrl = gameObject()->AddComponent<GuidePanelCtrl>();
    GuidePanelctrl->Init();
    GuidePanelview = gameObject()->AddComponent<GuidePanelView>();
    GuidePanelview->Init();
}
