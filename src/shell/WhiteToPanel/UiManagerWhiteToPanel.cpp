// The hub's opener of the give-item panel. Adding items at will is for the developer: outside
// the development environment the opener answers with nothing.

#include "home/VideoTools.h"
#include "platform/core/Log.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"
#include "shell/WhiteToPanel/WhiteToPanelManager.h"

void UiManager::InitWhiteToPanel() {
    if (!Tools::IsDevEnvironment()) {
        eng::Log::Debug("give-item panel: development environment only");
        return;
    }
    PanelRegistry::Open(*this, "WhiteToPanel", WhiteToPanel, WhiteToPanelManager,
                        PanelPlacement::AtOrigin);
}
