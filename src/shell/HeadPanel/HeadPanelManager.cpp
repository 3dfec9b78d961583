/*
 * Assembles the head panel on its own object; the view's close button later reaches the controller
 * through HeadPanelctrl.
 */
#include "shell/HeadPanel/HeadPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/HeadPanel/HeadPanelCtrl.h"
#include "shell/HeadPanel/HeadPanelView.h"

ENG_REGISTER(HeadPanelManager)

void HeadPanelManager::Init() {
    HeadPanelctrl = gameObject()->AddComponent<HeadPanelCtrl>();
    HeadPanelctrl->Init();
    HeadPanelview = gameObject()->AddComponent<HeadPanelView>();
    HeadPanelview->Init();
}
