/*
 * Binds home and milk place separately; without Build both are null.
 */
#include "player/DWnu.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(DWnu)

void DWnu::FindAnchors() {
    Np = Build ? Build->Find("Np") : nullptr;
    Nc = Build ? Build->Find("Nc") : nullptr;
}
