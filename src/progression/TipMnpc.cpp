/*
 * A tap on this object takes the hub's selection for it, opens the science panel and redraws that
 * panel; while something is already selected, the tap does nothing.
 */
#include "progression/TipMnpc.h"

#include "platform/scene/Registry.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(TipMnpc)

void TipMnpc::OnPointerClick(const eng::PointerEvent&) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || hub->OptForObject) return;
    // Taken before the panel opens, so a further tap stops at the test above for as long as the
    // selection is held.
    hub->OptForObject = gameObject();
    hub->InitSciencePanel();
    if (hub->SciencePanelManager && hub->SciencePanelManager->SciencePanelctrl)
        hub->SciencePanelManager->SciencePanelctrl->Refresh();
}
