// The hub's opener of the mailbox list: made once per scene over the whole canvas and shown again
// as it was left; the caller draws it.

#include "home/MailBoxPanel/MailBoxPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitMailBoxPanel() {
    PanelRegistry::Open(*this, "MailBoxPanel", MailBoxPanel, MailBoxPanelManager,
                        PanelPlacement::Stretched);
}
