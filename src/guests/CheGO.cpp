/*
 * Steps a visit through isMo on each fixed update: ride in, unload, ride out, with 0 as the pause
 * in which a door clip plays. The movement code never leaves that pause itself; KaiOK sets 2 and
 * GuanOK sets 3 from the clips. The opening departure skips all of this by starting at the station
 * in step 4.
 */
#include "guests/CheGO.h"

#include "guests/Huocgo.h"
#include "guests/ShopDeal.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(CheGO)

namespace {
constexpr float kToStation = 33;
constexpr float kToTrackEnd = 100;
constexpr int kGuests = 4;
constexpr float kCruiseCap = 10;
}  // namespace

// The track is the straight line the train faces from where it stands.
void CheGO::SetTrack() {
    const glm::vec3 start = gameObject()->position();
    const glm::vec3 forward = gameObject()->forward();
    Tcp = start + kToStation * forward;
    Lcp = start + kToTrackEnd * forward;
}

void CheGO::Init() {
    StartVisit(kGuests);
    SetTrack();
    TakeAnimator();
}

void CheGO::Bnit() {
    // The track must be measured before the move: from z 0 facing +z it gives 33 and 100, while
    // measuring at the station would push the end to 133.
    SetTrack();
    gameObject()->SetPosition(Tcp);
    Speed = 1;
    isMo = 4;
}

void CheGO::FixedUpdate() {
    switch (isMo) {
        case 1:
            ToSta();
            break;
        case 2:
            Station();
            break;
        case 3:
            ToLev(false);
            break;
        case 4:
            ToLev(true);
            break;
        default:
            break;  // 0: idle, or waiting for the doors
    }
}

void CheGO::ToSta() {
    if (!Approach(kCruiseCap)) return;
    OpenD();
    isMo = 0;
}

void CheGO::Station() {
    if (!Unload(&ShopDeal::TieNpc)) return;
    isMo = 0;
    OffD();
}

void CheGO::ToLev(bool opening) {
    if (Leave(Lcp, kCruiseCap)) EndRun<Huocgo>(opening);
}

void CheGO::KaiOK() {
    isMo = 2;
}

void CheGO::GuanOK() {
    isMo = 3;
}

void CheGO::OpenD() {
    if (Ani) Ani->SetInteger("Type", 1);
}

void CheGO::OffD() {
    if (Ani) Ani->SetInteger("Type", 2);
}
