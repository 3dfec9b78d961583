/*
 * Sends out one vehicle on two kinds of trip. Start() begins the opening departure, and a
 * repeating timer begins the visits. Both end in Park(), a visit by way of Mk() and OverFei(),
 * which clears yt.
 */
#include "guests/Feiting.h"

#include "guests/TingGo.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Feiting)

namespace {
constexpr float kPeriod = 150;
}

void Feiting::Start() {
    Ft = gameObject()->Find("Ft");
    if (Ft) Ft->SetPosition(Fcd);
    ChuS();
    InvokeRepeating("LaiT", kPeriod, kPeriod);
    yt = false;
}

TingGo* Feiting::Mover() const {
    return Ft ? Ft->GetComponent<TingGo>() : nullptr;
}

void Feiting::ChuS() {
    TingGo* mover = Mover();
    if (!mover) return;
    // A mover comes only from a set Ft, so Ft needs no test of its own here.
    Ft->SetActive(true);
    mover->SetEnabled(true);
    mover->Bnit();
}

void Feiting::LaiT() {
    if (yt) return;  // skipped, not queued: the next chance is one period later
    TingGo* mover = Mover();
    if (!mover) return;
    yt = true;
    Ft->SetActive(true);
    mover->SetEnabled(true);
    mover->Init();
}

void Feiting::Mk() {
    Invoke("OverFei", 1);
}

void Feiting::OverFei() {
    Park();
    yt = false;
}

void Feiting::Gv() {
    Park();
}

void Feiting::Park() {
    if (!Ft) return;
    if (TingGo* mover = Mover()) mover->SetEnabled(false);
    Ft->SetActive(false);
    Ft->SetPosition(Fcd);
}
