#include "guests/TingGo.h"

#include <algorithm>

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
    Speed = std::min(Distance(Tcp), kCruiseCap);
    LookAndMove(Tcp);
    if (Distance(Tcp) >= 0.2f) return;
    Snap(Tcp);
    gameObject()->SetEulerAngles({0, 90, 0});
    Speed = 1;
    SetSleep(0);
    isMo = 2;
}

void TingGo::ToLuo() {
    MoveTo(Lcp);
    if (Distance(Lcp) >= 0.2f) return;
    Snap(Lcp);
    Speed = 1;
    isMo = 3;
}

void TingGo::Land() {
    if (Unload(&ShopDeal::FeiNpc)) isMo = 4;
}

void TingGo::ToKong(int next) {
    MoveTo(Tcp);
    if (Distance(Tcp) >= 0.2f) return;
    Snap(Tcp);
    Speed = 1;
    SetSleep(1);
    isMo = next;
}

void TingGo::ToLev(bool opening) {
    LookAndMove(Fcp);
    Speed = std::clamp(Distance(Tcp), 1.0f, kCruiseCap);
    if (Distance(Fcp) >= 1) return;
    isMo = 0;
    Speed = 1;
    Feiting* home = Scheduler<Feiting>();
    if (opening) {
        if (home) home->Gv();
        return;
    }
    if (home) home->Mk();
    Hide();
}

void TingGo::SetSleep(float value) {
    if (Ani) Ani->SetFloat("Sleep", value);
}
