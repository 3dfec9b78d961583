#pragma once
// The task panel: the one task of the villager the player figure targets, offered, in progress
// or ready to turn in.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TaskPanelCtrl;
class TaskPanelView;

class TaskPanelManager : public eng::Script {
    ENG_SCRIPT(TaskPanelManager, eng::Script)
public:
    eng::Ref<TaskPanelCtrl> TaskPanelctrl;
    eng::Ref<TaskPanelView> TaskPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
