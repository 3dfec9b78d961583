// The hub's opener of the message menu; no operation of the game opens it.

#include "shell/MessagePanel/MessagePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitMessagePanel() {
    PanelRegistry::Open(*this, "MessagePanel", MessagePanel, MessagePanelManager,
                        PanelPlacement::AtOrigin);
}
