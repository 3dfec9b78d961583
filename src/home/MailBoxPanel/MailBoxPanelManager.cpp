/*
 * Adds the controller ahead of the view, because the view's back button is bound through the
 * controller reference set here.
 */
#include "home/MailBoxPanel/MailBoxPanelManager.h"

#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "home/MailBoxPanel/MailBoxPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MailBoxPanelManager)

void MailBoxPanelManager::Init() {
    MailBoxPanelctrl = gameObject()->AddComponent<MailBoxPanelCtrl>();
    MailBoxPanelctrl->Init();
    MailBoxPanelview = gameObject()->AddComponent<MailBoxPanelView>();
    MailBoxPanelview->Init();
}
