// The hub's opener of the production list. Until the list has its template and triad, opening it
// finds nothing to show.

#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitMakePanel() {
    PanelRegistry::OpenBare(*this, "MakePanel", MakePanel, PanelPlacement::Stretched);
}
