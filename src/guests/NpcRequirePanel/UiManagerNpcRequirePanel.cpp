// The hub's opener of the guest-order panel: made once per scene over the whole canvas; the
// caller fills it with the guest's dish.

#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitNpcRequirePanel() {
    PanelRegistry::Open(*this, "NpcRequirePanel", NpcRequirePanel, NpcRequirePanelManager,
                        PanelPlacement::Stretched);
}
