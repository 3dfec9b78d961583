/*
 * Sends a child vehicle out once at start and then on a repeating timer, and hides it at its home
 * point after each trip. Chus and Laic wake the mover with Bnit or Init; the trip ends through Gv
 * for the opening departure and through Mk, then Overch, for a visit.
 */
#include "guests/Matougo.h"

#include "guests/ChGo.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Matougo)

namespace {
constexpr float kPeriod = 100;
}

void Matougo::Start() {
    Ch = gameObject()->Find("Ch");
    if (Ch) Ch->SetPosition(Fcd);
    Chus();
    InvokeRepeating("Laic", kPeriod, kPeriod);
    yc = false;
}

ChGo* Matougo::Mover() const {
    return Ch ? Ch->GetComponent<ChGo>() : nullptr;
}

void Matougo::Chus() {
    ChGo* mover = Mover();
    if (!mover) return;
    Ch->SetActive(true);
    mover->SetEnabled(true);
    mover->Bnit();
}

void Matougo::Laic() {
    if (yc) return;  // skipped, not queued: the next chance is one period later
    // Checked before yc is set, so a missing mover does not block the later ticks.
    ChGo* mover = Mover();
    if (!mover) return;
    yc = true;
    Ch->SetActive(true);
    mover->SetEnabled(true);
    mover->Init();
}

void Matougo::Mk() {
    Invoke("Overch", 1);
}

void Matougo::Overch() {
    Park();
    yc = false;
}

// Leaves yc alone, because Chus never set it.
void Matougo::Gv() {
    Park();
}

void Matougo::Park() {
    if (!Ch) return;
    if (ChGo* mover = Mover()) mover->SetEnabled(false);
    Ch->SetActive(false);
    Ch->SetPosition(Fcd);
}
