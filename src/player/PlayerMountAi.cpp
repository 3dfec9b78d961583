/*
 * At the end of a mount's busy clip, releases the rider along with the mount and halts it if the
 * HUD has it moving.
 */
#include "player/PlayerMountAi.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PlayerMountAi)

void PlayerMountAi::OutBusy() {
    // Cleared first, so it happens even without a figure.
    isBusy = false;
    UiManager* hub = UiManager::_Instance.get();
    auto* figure = hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
    if (!figure) return;
    figure->isBusy = false;
    const MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (hud && hud->isMove) figure->Dj();
}
