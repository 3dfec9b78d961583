/*
 * Carries out a teleport from one row of the circle list. A tap closes the panel, then checks the
 * energy, the map and whether its scene can open; up to that point neither the figure nor the
 * record is changed. After the checks the figure is stopped, the target place is recorded and the
 * energy is paid. The trip ends with a move inside the open scene or with the loading of another
 * one.
 */
#include "world/MatrixPanel/MatrixItem.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "player/PlayerMoveAi.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/MatrixPanel/MatrixPanelCtrl.h"
#include "world/MatrixPanel/MatrixPanelManager.h"
#include "world/TravelTools.h"

ENG_REGISTER(MatrixItem)

namespace {

PlayerMoveAi* Mover(UiManager& hub) {
    return hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr;
}

void StopFigure(UiManager& hub) {
    // Opt is reset even when there is no player to stop.
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Opt = 0;
    PlayerMoveAi* mover = Mover(hub);
    if (!mover) return;
    mover->isBusy = true;
    // go and goName are cleared as a pair, so no name is left behind for a dropped target.
    if (mover->go) {
        mover->go = nullptr;
        mover->goName = 0;
    }
}

}  // namespace

void MatrixItem::Start() {
    go = BindOwnButton(*this, &MatrixItem::send);
}

void MatrixItem::send() {
    if (ID == 0) return;
    UiManager& hub = *UiManager::_Instance;
    if (hub.MatrixPanelManager && hub.MatrixPanelManager->MatrixPanelctrl)
        hub.MatrixPanelManager->MatrixPanelctrl->Back();
    const ::Matrix* row = Rows::FindById(DataManager::_Instance->matrix, ID);
    if (!row) return;
    ::Archive& record = hub.PlayerRecord();
    // Energy equal to the cost is enough: 10 against an Ep of 10 passes and leaves 0.
    if (record.PlayerPower < row->Ep) return Tools::HinPanel(Tools::StrHin(kNoEnergyText));
    // The map is looked up before the figure is touched, and the energy is paid only for a
    // scene that can be opened now.
    const ::Map* map = Rows::FindById(DataManager::_Instance->map, row->MapId);
    if (!map) return;
    // The open scene needs no check that it can be opened, so a jump within it skips that test.
    const bool here = map->MapRes == Tools::OpenSceneName();
    if (!here && !Tools::SceneCanOpen(map->MapRes, true)) return;
    StopFigure(hub);
    if (PlayerMoveAi* mover = Mover(hub)) {
        mover->isStorageLocation = false;
        mover->StorageLocation();
    }
    const glm::vec3 at(float(row->PosX), float(row->PosY), float(row->PosZ));
    // Written after the mover's StorageLocation call, so the circle's coordinates are the last
    // ones put in the record here. The branch that loads another scene does not move the figure
    // itself.
    record.PlaceX = at.x;
    record.PlaceY = at.y;
    record.PlaceZ = at.z;
    record.PlayerPower -= row->Ep;
    if (here) {
        Tools::PlaceTraveller(at);
        return;
    }
    hub.Rebate = 1;
    hub.InitLoadpanl(map->MapRes);
}
