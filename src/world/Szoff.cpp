/*
 * Checks the object's name on each call before deactivating it.
 */
#include "world/Szoff.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(Szoff)

void Szoff::Off() {
    if (gameObject()->name() != "Zy") gameObject()->SetActive(false);
}
