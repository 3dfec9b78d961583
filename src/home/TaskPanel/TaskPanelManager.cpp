/*
 * Builds the task panel, controller first, because the view's Init has the controller choose a
 * task through the reference stored here.
 */
#include "home/TaskPanel/TaskPanelManager.h"

#include "home/TaskPanel/TaskPanelCtrl.h"
#include "home/TaskPanel/TaskPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(TaskPanelManager)

void TaskPanelManager::Init() {
    TaskPanelctrl = gameObject()->AddComponent<TaskPanelCtrl>();
    TaskPanelctrl->Init();
    TaskPanelview = gameObject()->AddComponent<TaskPanelView>();
    TaskPanelview->Init();
}
