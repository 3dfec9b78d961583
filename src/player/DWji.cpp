/*
 * Binds the animal's single anchor, which is null when Build is missing.
 */
#include "player/DWji.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(DWji)

void DWji::FindAnchors() {
    JW = Build ? Build->Find("FZ") : nullptr;
}
