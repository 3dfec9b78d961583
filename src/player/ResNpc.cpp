/*
 * Spends one energy per tap, once the hub, the player's data, a positive energy and the HUD are
 * all there; otherwise the tap changes nothing.
 */
#include "player/ResNpc.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(ResNpc)

void ResNpc::OnPointerClick(const eng::PointerEvent&) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata || hub->PlayerRecord().PlayerPower <= 0 || !isTarget) return;
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud) return;
    hud->AbbEpN(1);
    eng::Log::Debug("2");
    JhCD -= 1;
}
