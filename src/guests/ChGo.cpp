/*
 * Steps a ship through its visit, one isMo state per fixed update: 1 approaches the dock, 2
 * unloads, 3 leaves, and 4 leaves on a run that Bnit started at the dock.
 */
#include "guests/ChGo.h"

#include "guests/Matougo.h"
#include "guests/ShopDeal.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ChGo)

namespace {
const glm::vec3 kDock{178, 0, 110};
constexpr int kGuests = 6;
constexpr float kCruiseCap = 10;
}  // namespace

void ChGo::Init() {
    StartVisit(kGuests);
    Tcp = kDock;
    Lcp = Fcp;
}

void ChGo::Bnit() {
    // The position is kept as the way out before the ship moves to the dock; the other order would
    // make the dock its own destination.
    Fcp = gameObject()->position();
    Tcp = kDock;
    Lcp = Fcp;
    gameObject()->SetPosition(Tcp);
    Speed = 1;
    isMo = 4;
}

void ChGo::FixedUpdate() {
    switch (isMo) {
        case 1:
            ToSta();
            break;
        case 2:
            Dock();
            break;
        case 3:
            ToLev(false);
            break;
        case 4:
            ToLev(true);
            break;
        default:
            break;
    }
}

void ChGo::ToSta() {
    if (Approach(kCruiseCap)) isMo = 2;  // the ship keeps its heading
}

void ChGo::Dock() {
    if (Unload(&ShopDeal::ChuanNpc)) isMo = 3;
}

void ChGo::ToLev(bool opening) {
    if (Leave(Lcp, kCruiseCap)) EndRun<Matougo>(opening);
}
