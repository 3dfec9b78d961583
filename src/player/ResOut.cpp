/*
 * Sets the animator's "Bozh" to 0, or does nothing without an animator.
 */
#include "player/ResOut.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ResOut)

void ResOut::Out() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetInteger("Bozh", 0);
}
