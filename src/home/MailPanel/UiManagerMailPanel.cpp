// The hub's opener of one letter: made once per scene over the whole canvas; the row that opens
// it fills it.

#include "home/MailPanel/MailPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitMailPanel() {
    PanelRegistry::Open(*this, "MailPanel", MailPanel, MailPanelManager, PanelPlacement::Stretched);
}
