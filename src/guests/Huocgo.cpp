/*
 * Sends a child vehicle out once at start and then on a repeating timer, and hides it at its home
 * point after each trip. Chus and Huoc wake the mover with Bnit or Init; the trip ends through Gv
 * for the opening departure and through Mk, then Overc, for a visit.
 */
#include "guests/Huocgo.h"

#include "guests/CheGO.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Huocgo)

namespace {
constexpr float kPeriod = 50;
}

void Huocgo::Start() {
    Che = gameObject()->Find("Che");
    if (Che) Che->SetPosition(Fcp);
    Chus();
    InvokeRepeating("Huoc", kPeriod, kPeriod);
    yc = false;
}

CheGO* Huocgo::Mover() const {
    return Che ? Che->GetComponent<CheGO>() : nullptr;
}

void Huocgo::Chus() {
    CheGO* mover = Mover();
    if (!mover) return;
    Che->SetActive(true);
    mover->SetEnabled(true);
    mover->Bnit();
}

void Huocgo::Huoc() {
    if (yc) return;  // skipped, not queued: the next chance is one period later
    CheGO* mover = Mover();
    // Leaving before yc is set keeps a missing mover from blocking the later ticks.
    if (!mover) return;
    yc = true;
    Che->SetActive(true);
    mover->SetEnabled(true);
    mover->Init();
}

void Huocgo::Mk() {
    Invoke("Overc", 1);
}

void Huocgo::Overc() {
    Park();
    yc = false;
}

// Leaves yc alone, because Chus never set it.
void Huocgo::Gv() {
    Park();
}

void Huocgo::Park() {
    if (!Che) return;
    if (CheGO* mover = Mover()) mover->SetEnabled(false);
    Che->SetActive(false);
    Che->SetPosition(Fcp);
}
