/*
 * Alternates between a countdown in FixedUpdate and a visit: Qian shows the animal and starts its
 * PetMove, and KOver hides it and restarts the countdown.
 */
#include "player/TipPet.h"

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "player/PetMove.h"

ENG_REGISTER(TipPet)

void TipPet::Start() {
    IsOK = true;
    Pet = gameObject()->Find("Pet");
    Tim = kFirstVisit;
}

void TipPet::FixedUpdate() {
    if (!IsOK) return;
    Tim -= eng::Time::fixedDeltaTime();
    if (Tim < 0) {
        // Cleared before the visit starts, so the following steps cannot start it again.
        IsOK = false;
        Tim = kNextVisit;
        Qian();
    }
}

void TipPet::Qian() {
    if (!Pet) return;
    Pet->SetActive(true);
    if (auto* move = Pet->GetComponent<PetMove>()) {
        move->SetEnabled(true);
        move->Init();
    }
}

void TipPet::KOver() {
    if (Pet) {
        if (auto* move = Pet->GetComponent<PetMove>()) move->SetEnabled(false);
        Pet->SetActive(false);
    }
    Tim = kNextVisit;
    IsOK = true;
}
