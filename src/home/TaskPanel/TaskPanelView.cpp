/*
 * Looks up the task panel's widgets and binds its two buttons to the controller, which later
 * writes its texts through these same references.
 */
#include "home/TaskPanel/TaskPanelView.h"

#include "home/TaskPanel/TaskPanelCtrl.h"
#include "home/TaskPanel/TaskPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(TaskPanelView)

void TaskPanelView::Init() {
    TaskPanelmanager = GetComponent<TaskPanelManager>();
    FindUI();
    EventBind();
    // Must follow FindUI: Refresh fills ShowTips, PropTips and the OBtn label, and skips a widget
    // that is not set. Without a targeted villager this call already hides the panel.
    if (TaskPanelmanager && TaskPanelmanager->TaskPanelctrl)
        TaskPanelmanager->TaskPanelctrl->Refresh();
}

void TaskPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    OBtn = panel.FindComponent<eng::Button>("Bg/OBtn");
    ShowTips = panel.FindComponent<eng::Text>("Bg/ShowTips");
    PropTips = panel.FindComponent<eng::Text>("Bg/PropTips");
}

void TaskPanelView::EventBind() {
    using M = TaskPanelManager;
    using C = TaskPanelCtrl;
    BindButton(BackBtn.get(), TaskPanelmanager, &M::TaskPanelctrl, &C::Back);
    BindButton(OBtn.get(), TaskPanelmanager, &M::TaskPanelctrl, &C::TakeTask);
}
