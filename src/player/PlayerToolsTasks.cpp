// How the player's work advances the tasks that count finished world objects.

#include "guests/GuestTools.h"
#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "guests/ShopNpcMove.h"
#include "home/BuildAi.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {
namespace {

constexpr int kBed = 13;  // the building category a figure sleeps in

// A bed opens the sleep panel; while the figure sleeps the panel is open already.
bool OpenBed(UiManager& hub, const eng::Object& target) {
    // Tag, component and category must all match; false lets TalkToTarget go on to its guest test.
    const BuildAi* building = target.GetComponent<BuildAi>();
    if (target.tag() != "Build" || !building || building->Category != kBed) return false;
    if (!hub.isSleepNow) hub.InitSleepPanel();
    return true;
}

}  // namespace

// One finished object advances every running task that asks for it, not just the first. State 1 is
// counting and 2 is reached: with NpcNum 3 the third call raises Number from 2 to 3 and sets State
// 2, after which further objects no longer count.
void TaskProgress(int objectId) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    for (::PlayrTask& record : hub->playerdata->PlayrTask) {
        if (record.State != 1) continue;
        const ::Task* row = Rows::FindById(DataManager::_Instance->task, record.Id);
        if (!row || row->Type != 1 || row->NpcId != objectId) continue;
        record.Number += 1;
        if (record.Number >= row->NpcNum) record.State = 2;
    }
}

eng::Object* FigureTarget() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->player) return nullptr;
    const PlayerMoveAi* figure = hub->player->GetComponent<PlayerMoveAi>();
    return figure ? figure->go.get() : nullptr;
}

void ClearFigureTarget() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->player) return;
    if (PlayerMoveAi* figure = hub->player->GetComponent<PlayerMoveAi>()) figure->go = nullptr;
}

// Returns whether the target took the use. The tag decides first, then bed, then guest; an
// animal's result is that of OpenFeeding, so it is false when the panel could not be set.
bool TalkToTarget() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->player) return false;
    const PlayerMoveAi* figure = hub->player->GetComponent<PlayerMoveAi>();
    if (!figure || !figure->go) return false;
    eng::Object& target = *figure->go;
    if (target.tag() == "Dw") return Tools::OpenFeeding(target);
    if (target.tag() == "Npc") {
        // The three are tried in this order and the first that succeeds ends the chain; the task
        // panel opens only when all of them decline.
        if (!Tools::OpenEntrusting(target) && !Tools::OpenRecruiting(target) &&
            !Tools::OpenFavour(target))
            hub->InitTaskPanel();
        return true;
    }
    if (OpenBed(*hub, target)) return true;
    const ShopNpcMove* guest = target.GetComponent<ShopNpcMove>();
    if (target.tag() != "ShopNpc" || !guest) return false;
    hub->InitNpcRequirePanel();
    // Tested after the panel call because the manager or its controller may still be absent; the
    // guest counts as handled either way.
    if (hub->NpcRequirePanelManager && hub->NpcRequirePanelManager->NpcRequirePanelctrl)
        hub->NpcRequirePanelManager->NpcRequirePanelctrl->Refresh(guest->shopid);
    return true;
}

}  // namespace Tools
