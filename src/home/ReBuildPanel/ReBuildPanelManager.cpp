/*
 * Puts the unlock-step controller and then its view on the panel's object and keeps both, so the
 * view's button bindings can name the controller through here.
 */
#include "home/ReBuildPanel/ReBuildPanelManager.h"

#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ReBuildPanelManager)

void ReBuildPanelManager::Init() {
    ReBuildPanelctrl = gameObject()->AddComponent<ReBuildPanelCtrl>();
    ReBuildPanelctrl->Init();
    ReBuildPanelview = gameObject()->AddComponent<ReBuildPanelView>();
    ReBuildPanelview->Init();
}
