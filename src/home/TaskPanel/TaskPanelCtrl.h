#pragma once
// The logic of the task panel: which task of the targeted villager to show (a turn-in first,
// then one in progress, then an offer), and the main button that accepts, closes or turns in.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TaskPanelManager;
class TaskPanelView;
struct Task;

class TaskPanelCtrl : public eng::Script {
    ENG_SCRIPT(TaskPanelCtrl, eng::Script)
public:
    // Language ids of the panel.
    static constexpr int kTurnInLabel = 614, kProgressLabel = 615, kAcceptLabel = 616;
    static constexpr int kTooFewItems = 617, kAccepted = 618, kNothingText = 507;
    static constexpr int kNothingLabel = 629;
    // What the main button does.
    static constexpr int kNothing = 0, kAccept = 1, kClose = 2, kTurnIn = 3;

    eng::Ref<TaskPanelManager> TaskPanelmanager;
    int NpcId = 0;      // the villager talked to
    int NowTaskId = 0;  // the task shown; 0 none
    int Te = kNothing;

    void Init();
    // Chooses and shows the task of the figure's current target; closes without one.
    void Refresh();
    void TakeTask();
    // Pays the gold and experience of task NowTaskId.
    void Reward();
    bool isTask(int TaskId) const;
    bool isTaskPass(int TaskId) const;
    void NowEmpty();
    void Back();

    ENG_METHODS(Refresh, TakeTask, Reward, NowEmpty, Back)

private:
    TaskPanelView* View() const;
    // Shows `row` with the main button's action `te`, its label and the two texts.
    void Show(const ::Task& row, int te, int label, int text);
    bool ShowRecord(int state, int ::Task::*npc);
    bool ShowOffer();
    void Accept();
    void TurnIn();
    void HandOverGuide(int taskId);
};
