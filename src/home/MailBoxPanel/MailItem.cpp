/*
 * Handles a tap on a mailbox row. The row marks its letter read in the player's data and in its
 * own copy, opens the letter panel, copies its three numbers into the panel's controller and has
 * it draw. The controller draws from those copies, so they must be set before the refresh.
 */
#include "home/MailBoxPanel/MailItem.h"

#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "home/MailPanel/MailPanelCtrl.h"
#include "home/MailPanel/MailPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MailItem)

void MailItem::Start() {
    OBJ = BindOwnButton(*this, &MailItem::OnChink);
}

void MailItem::OnChink() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    if (State == 0)
        for (::MailData& letter : hub->playerdata->letters)
            if (letter.orderNum == orderNum) {
                letter.state = 1;
                State = 1;
                break;
            }
    if (auto* text = gameObject()->FindComponent<eng::Text>("State"))
        text->text = Tools::StrHin(MailBoxPanelCtrl::kReadText);
    // Opened before the manager is read, since the first opening is what makes the panel.
    hub->InitMailPanel();
    if (!hub->MailPanelManager || !hub->MailPanelManager->MailPanelctrl) return;
    MailPanelCtrl& letter = *hub->MailPanelManager->MailPanelctrl;
    letter.Id = Id;
    letter.State = State;
    letter.orderNum = orderNum;
    if (MailPanelCtrl::IsTaskLetter(Id))
        letter.RefreshB();
    else
        letter.Refresh();
}
