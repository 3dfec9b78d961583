// The hub's opener of the work bar: made once per scene at the canvas's origin and shown again
// by every timed work, which then starts it (ReadPanelCtrl::ReadCountDown).

#include "player/ReadPanel/ReadPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitReadPanel() {
    PanelRegistry::Open(*this, "ReadPanel", ReadPanel, ReadPanelManager, PanelPlacement::AtOrigin);
}
