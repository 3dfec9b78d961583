// The hub's opener of the task panel: made once per scene over the whole canvas; every later
// opening chooses the task anew for the figure's current target.

#include "home/TaskPanel/TaskPanelCtrl.h"
#include "home/TaskPanel/TaskPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

void ChooseAgain(TaskPanelManager& manager) {
    if (manager.TaskPanelctrl) manager.TaskPanelctrl->Refresh();
}

}  // namespace

void UiManager::InitTaskPanel() {
    PanelRegistry::Open(*this, "TaskPanel", TaskPanel, TaskPanelManager, PanelPlacement::Stretched,
                        &ChooseAgain);
}
