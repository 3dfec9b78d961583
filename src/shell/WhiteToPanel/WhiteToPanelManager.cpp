/*
 * Attaches the give-item panel's controller, then its view, and keeps the view ref through which
 * the controller's EnterBtn reads the entry fields.
 */
#include "shell/WhiteToPanel/WhiteToPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/WhiteToPanel/WhiteToPanelCtrl.h"
#include "shell/WhiteToPanel/WhiteToPanelView.h"

ENG_REGISTER(WhiteToPanelManager)

void WhiteToPanelManager::Init() {
    WhiteToPanelctrl = gameObject()->AddComponent<WhiteToPanelCtrl>();
    WhiteToPanelctrl->Init();
    WhiteToPanelview = gameObject()->AddComponent<WhiteToPanelView>();
    WhiteToPanelview->Init();
}
