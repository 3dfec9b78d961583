/*
 * Attaches the letter's controller and then its view, whose buttons reach the controller through
 * this manager's MailPanelctrl.
 */
#include "home/MailPanel/MailPanelManager.h"

#include "home/MailPanel/MailPanelCtrl.h"
#include "home/MailPanel/MailPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MailPanelManager)

void MailPanelManager::Init() {
    MailPanelctrl = gameObject()->AddComponent<MailPanelCtrl>();
    MailPanelctrl->Init();
    MailPanelview = gameObject()->AddComponent<MailPanelView>();
    MailPanelview->Init();
}
