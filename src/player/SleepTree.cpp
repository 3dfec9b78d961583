/*
 * Switches the bed between occupied and empty, setting the animator and the sleeper separately so
 * that either may be absent.
 */
#include "player/SleepTree.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(SleepTree)

void SleepTree::Sleep(int i) {
    const bool asleep = i == 1;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool(kSleeping, asleep);
    if (eng::Object* sleeper = gameObject()->Find(kSleeper)) sleeper->SetActive(asleep);
}
