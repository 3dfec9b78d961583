/*
 * Four tap handlers that look for their target component through the object's parents and do
 * nothing without it. Station and Circle open a panel for that target, unless the hub is in build
 * mode; Boat and Ship act on the vehicle directly.
 */
#include "world/TransportTap.h"

#include "home/BuildAi.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"
#include "world/MatrixPanel/MatrixPanelCtrl.h"
#include "world/MatrixPanel/MatrixPanelManager.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelManager.h"
#include "world/MetroUD.h"
#include "world/SailAi.h"
#include "world/ShipAi.h"

ENG_REGISTER(TransportTap)

void TransportTap::Station() {
    auto* train = gameObject()->GetComponentInParent<MetroUD>();
    UiManager* hub = UiManager::_Instance.get();
    if (!train || !train->idle() || !hub || hub->isBuild) return;
    hub->InitMetroPanel();
    // Looked up only after the init call, and still allowed to be absent.
    MetroPanelCtrl* panel =
        hub->MetroPanelManager ? hub->MetroPanelManager->MetroPanelctrl.get() : nullptr;
    if (!panel) return;
    // The panel gets its train before it is shown and refreshed.
    panel->JC = train->gameObject();
    panel->gameObject()->SetActive(true);
    panel->Refresh();
}

void TransportTap::Circle() {
    auto* circle = gameObject()->GetComponentInParent<BuildAi>();
    UiManager* hub = UiManager::_Instance.get();
    if (!circle || !hub || hub->isBuild) return;
    hub->InitMatrixPanel();
    MatrixPanelCtrl* panel =
        hub->MatrixPanelManager ? hub->MatrixPanelManager->MatrixPanelctrl.get() : nullptr;
    if (!panel) return;
    panel->NpcID = circle->Id;
    panel->gameObject()->SetActive(true);
    panel->Refresh();
}

void TransportTap::Boat() {
    auto* boat = gameObject()->GetComponentInParent<SailAi>();
    // A boat already sailing ignores the tap.
    if (!boat || boat->isSail) return;
    if (boat->Type == 1)
        boat->GoSail();
    else if (boat->Type == 2)
        boat->BackSail();
}

void TransportTap::Ship() {
    auto* ship = gameObject()->GetComponentInParent<ShipAi>();
    if (!ship) return;
    const bool loaded = ship->isZd;
    ship->ShipAtt(salvo);
    // The salvo number advances only when ShipAtt has cleared isZd, running 1, 2, 3 and back to 1.
    if (loaded && !ship->isZd) salvo = salvo % 3 + 1;
}
