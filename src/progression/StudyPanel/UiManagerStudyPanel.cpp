// The hub's opener of the study panel: made once per scene over the whole canvas; the study
// point's tap then fills it for its talent.

#include "progression/StudyPanel/StudyPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

void UiManager::InitStudyPanel() {
    PanelRegistry::Open(*this, "StudyPanel", StudyPanel, StudyPanelManager,
                        PanelPlacement::Stretched);
}
