/*
 * Both methods switch the child only when its active state differs, and do nothing when the child
 * is not found.
 */
#include "world/MoTou.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MoTou)

void MoTou::Open() {
    eng::Object* child = gameObject()->Find("Bip001");
    if (child && !child->activeSelf()) child->SetActive(true);
}

void MoTou::Back() {
    eng::Object* child = gameObject()->Find("Bip001");
    if (child && child->activeSelf()) child->SetActive(false);
}
