/*
 * Runs the airship as a state machine on isMo, stepped at each fixed update. States 1 to 5 are a
 * visit: cruise to the hover point, descend, unload, climb and fly home. Bnit starts at 6, so the
 * opening departure only climbs and flies home in 6 and 7. A state is left only when its movement
 * or unloading call reports that it is done.
 */
#include "guests/TingGo.h"

#include "guests/Feiting.h"
#include "guests/ShopDeal.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(TingGo)

namespace {
const glm::vec3 kHover{178, 8, 74};
const glm::vec3 kLanding{178, 0, 74};
constexpr int kGuests = 6;
constexpr float kCruiseCap = 6;
}  // namespace

void TingGo::Init() {
    StartVisit(kGuests);
    Tcp = kHover;
    Lcp = kLanding;
    TakeAnimator();
    SetSleep(1);
}

void TingGo::Bnit() {
    // Home has to be read before the ship is moved to the landing place, or it would fly back to
    // where it took off.
    Fcp = gameObject()->position();
    Tcp = kHover;
    Lcp = kLanding;
    gameObject()->SetPosition(Lcp);
    gameObject()->SetEulerAngles({0, 270, 0});
    TakeAnimator();
    SetSleep(0);
    Speed = 1;
    isMo = 6;
}

void TingGo::FixedUpdate() {
    switch (isMo) {
        case 1:
            ToSta();
            break;
        case 2:
            ToLuo();
            break;
        case 3:
            Land();
            break;
        case 4:
            ToKong(5);
            break;
        case 5:
            ToLev(false);
            break;
        case 6:
            ToKong(7);
            break;
        case 7:
            ToLev(true);
            break;
        default:
            break;
    }
}

void TingGo::ToSta() {
    if (!Approach(kCruiseCap)) return;
    gameObject()->SetEulerAngles({0, 90, 0});
    SetSleep(0);
    isMo = 2;
}

void TingGo::ToLuo() {
    if (Reach(Lcp)) isMo = 3;
}

void TingGo::Land() {
    if (Unload(&ShopDeal::FeiNpc)) isMo = 4;
}

void TingGo::ToKong(int next) {
    if (!Reach(Tcp)) return;
    SetSleep(1);
    isMo = next;
}

void TingGo::ToLev(bool opening) {
    if (Leave(Fcp, kCruiseCap)) EndRun<Feiting>(opening);
}

void TingGo::SetSleep(float value) {
    if (Ani) Ani->SetFloat("Sleep", value);
}
