// The hub's opener of the teleport-circle panel: made once per scene over the whole canvas with
// its list; a reopen shows the list as it was built.

#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"
#include "world/MatrixPanel/MatrixPanelManager.h"

void UiManager::InitMatrixPanel() {
    PanelRegistry::Open(*this, "MatrixPanel", MatrixPanel, MatrixPanelManager,
                        PanelPlacement::Stretched);
}
