/*
 * Picks one task for the targeted villager and carries out the main button's action on it. Refresh
 * clears the panel and searches the player's records and the task table; Show then stores the
 * choice in NowTaskId and Te, which TakeTask acts on later. A record's State runs through 1 (in
 * progress) and 2 (ready to turn in) to 3 (done). Accept adds records, TurnIn finishes them, and
 * both keep the HUD's GuideTask in step.
 */
#include "home/TaskPanel/TaskPanelCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "guests/NpcMoveAi.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/TaskPanel/TaskPanelManager.h"
#include "home/TaskPanel/TaskPanelView.h"
#include "items/ItemTools.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(TaskPanelCtrl)

namespace {

// Throws when there is no hub or no player data, so the callers use the result unchecked.
// TargetVillager tests for the hub itself, which lets Refresh close the panel instead of throwing
// when there is none.
UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) throw std::logic_error("task panel: no slot in play");
    return *hub;
}

std::vector<::PlayrTask>& Records() {
    return Hub().playerdata->PlayrTask;
}

const ::Task* TaskRow(int id) {
    return Rows::FindById(DataManager::_Instance->task, id);
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The villager the player figure targets; nullptr without a figure, a target or a villager.
NpcMoveAi* TargetVillager() {
    const UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->player) return nullptr;
    const PlayerMoveAi* figure = hub->player->GetComponent<PlayerMoveAi>();
    if (!figure || !figure->go || figure->go->tag() != "Npc") return nullptr;
    return figure->go->GetComponent<NpcMoveAi>();
}

}  // namespace

void TaskPanelCtrl::Init() {
    TaskPanelmanager = GetComponent<TaskPanelManager>();
}

TaskPanelView* TaskPanelCtrl::View() const {
    return TaskPanelmanager ? TaskPanelmanager->TaskPanelview.get() : nullptr;
}

// Te becomes 0, which TakeTask ignores, so the main button does nothing until Show has run.
void TaskPanelCtrl::NowEmpty() {
    NpcId = NowTaskId = Te = 0;
    if (TaskPanelView* view = View()) {
        SetText(view->ShowTips, "");
        SetText(view->PropTips, "");
    }
}

void TaskPanelCtrl::Refresh() {
    NowEmpty();
    const NpcMoveAi* villager = TargetVillager();
    if (!villager) {
        Back();
        return;
    }
    NpcId = villager->Id;
    // The short-circuit sets the priority: the first search that finds a task shows it and stops
    // the rest. Turn-ins are matched on the villager who ends the task, progress on the one who
    // opens it.
    if (ShowRecord(2, &::Task::EndNpc) || ShowRecord(1, &::Task::OpenNpc) || ShowOffer()) return;
    if (TaskPanelView* view = View()) {
        SetText(view->ShowTips, Tools::StrHin(kNothingText));
        Tools::SetLabel(view->OBtn ? view->OBtn->gameObject() : nullptr,
                        Tools::StrHin(kNothingLabel));
    }
}

void TaskPanelCtrl::Show(const ::Task& row, int te, int label, int text) {
    NowTaskId = row.Id;
    Te = te;
    TaskPanelView* view = View();
    if (!view) return;
    Tools::SetLabel(view->OBtn ? view->OBtn->gameObject() : nullptr, Tools::StrHin(label));
    SetText(view->ShowTips, Tools::StrHin(text));
    SetText(view->PropTips, Tools::StrHin(row.TipsTX));
}

// The first record in `state` whose task row names this villager in `npc`.
bool TaskPanelCtrl::ShowRecord(int state, int ::Task::*npc) {
    for (const ::PlayrTask& record : Records()) {
        if (record.State != state) continue;
        for (const ::Task& row : DataManager::_Instance->task) {
            // `npc` is a pointer to member, so this one loop compares either EndNpc or OpenNpc.
            if (row.Id != record.Id || row.*npc != NpcId) continue;
            if (state == 2)
                Show(row, kTurnIn, kTurnInLabel, row.OffTX);
            else
                Show(row, kClose, kProgressLabel, row.OnTX);
            return true;
        }
    }
    return false;
}

// Takes the first match in table order. Both level limits are inclusive: with MinLv 5 and MaxLv
// 10, levels 5 and 10 qualify and 11 does not.
bool TaskPanelCtrl::ShowOffer() {
    const int lv = Hub().PlayerRecord().LV;
    for (const ::Task& row : DataManager::_Instance->task) {
        if (row.OpenNpc != NpcId || row.MinLv > lv || lv > row.MaxLv) continue;
        if (isTask(row.Id) || !isTaskPass(row.PassId)) continue;
        Show(row, kAccept, kAcceptLabel, row.OnTX);
        return true;
    }
    return false;
}

// A record in any state counts, including done, so a finished task that keeps its record is not
// offered again.
bool TaskPanelCtrl::isTask(int TaskId) const {
    return Rows::FindById(Records(), TaskId) != nullptr;
}

// A PassId of 0 means no prerequisite; otherwise that task needs a record in state 3.
bool TaskPanelCtrl::isTaskPass(int TaskId) const {
    if (TaskId == 0) return true;
    for (const ::PlayrTask& record : Records())
        if (record.Id == TaskId && record.State == 3) return true;
    return false;
}

void TaskPanelCtrl::TakeTask() {
    switch (Te) {
        case kAccept:
            Accept();
            Back();
            break;
        case kClose:
            Back();
            break;
        case kTurnIn:
            TurnIn();
            break;
        default:
            break;
    }
}

void TaskPanelCtrl::Accept() {
    const ::Task* row = TaskRow(NowTaskId);
    if (!row) return;
    // A type 2 task starts in state 2, so its EndNpc shows the turn-in at once and the items are
    // only checked in TurnIn. Type 1 starts in state 1.
    const int state = row->Type == 1 ? 1 : row->Type == 2 ? 2 : 0;
    Records().push_back({row->Id, state, 0});
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->GuideTask = row->Id;
        hud->DiaryR();
    }
    Tools::HinPanel(Tools::StrHin(kAccepted));
}

void TaskPanelCtrl::TurnIn() {
    std::vector<::PlayrTask>& records = Records();
    auto record = std::find_if(records.begin(), records.end(),
                               [&](const ::PlayrTask& r) { return r.Id == NowTaskId; });
    const ::Task* row = TaskRow(NowTaskId);
    // The record or the row is gone, so the panel chooses again instead of paying.
    if (record == records.end() || !row) {
        Refresh();
        return;
    }
    if (row->Type == 1) {
        // State 3 must be set before HandOverGuide, which looks for records not in state 3 and
        // could otherwise pick this same task again.
        record->State = 3;
        Reward();
        HandOverGuide(row->Id);
    } else if (row->Type == 2) {
        // Checked before anything is taken or paid. On failure the record, NowTaskId and Te stay
        // as they are, so the button can be pressed again.
        if (!Tools::PlayerPackMackNumber(row->PropId, row->PropNum)) {
            Tools::HinPanel(Tools::StrHin(kTooFewItems));
            return;
        }
        Tools::PlayerCosProp(row->PropId, row->PropNum);
        ::Archive& archive = Hub().PlayerRecord();
        archive.Gold += row->Gold;
        archive.Exp += row->Exp;
        record->State = 3;
        HandOverGuide(row->Id);
        if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    } else {
        return;
    }
    // Erasing a repeatable task's record lets ShowOffer offer it again, possibly in the Refresh
    // below. It comes last because `record` is invalid afterwards.
    if (row->Loop == 1) records.erase(record);
    Refresh();
}

void TaskPanelCtrl::Reward() {
    const ::Task* row = TaskRow(NowTaskId);
    if (!row) return;
    ::Archive& archive = Hub().PlayerRecord();
    archive.Gold += row->Gold;
    archive.Exp += row->Exp;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

// Acts only if the finished task was the guided one. With records 4 (state 3) and 7 (state 1),
// finishing 4 moves the guide to 7; with none unfinished it stays 0.
void TaskPanelCtrl::HandOverGuide(int taskId) {
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud || hud->GuideTask != taskId) return;
    hud->GuideTask = 0;
    for (const ::PlayrTask& record : Records())
        if (record.State != 3) {
            hud->GuideTask = record.Id;
            break;
        }
    hud->DiaryR();
}

void TaskPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
