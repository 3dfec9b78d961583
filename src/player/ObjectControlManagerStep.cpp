// The step every unit takes each frame. A walking, living figure wanders with fresh probes or
// approaches its current target; a contact that is free to be engaged is offered to the relation
// search, and one it finds nothing to do with is steered past like any obstacle. A unit that is
// down counts down to its rebirth.

#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "player/ObjectControlManager.h"

namespace {

ObjectControlManager* LivingUnitOf(const eng::Ref<eng::Object>& o) {
    eng::Object* object = o.get();
    auto* unit = object && !object->destroyPending() ? object->GetComponent<ObjectControlManager>()
                                                     : nullptr;
    return unit && unit->HP >= 1 ? unit : nullptr;
}

}  // namespace

void ObjectControlManager::Update() {
    if (HP < 1) return Clock();
    ForgetGoneTargets();
    // A pending unit of the building menu stands where it is put until it is bought.
    if (!IsLivingUnit() || !iswalk || BuilInt == 1) return;
    if (!Enemy.empty()) return MotionAttack(Enemy.front().get());
    WanderStep();
}

// Targets that died or left the scene leave both lists, so a unit is never held by a corpse.
void ObjectControlManager::ForgetGoneTargets() {
    const bool engaged = !Enemy.empty();
    std::erase_if(Enemy, [](const auto& o) { return !LivingUnitOf(o); });
    std::erase_if(AttackTarget, [](const auto& o) { return !LivingUnitOf(o); });
    if (!engaged || !Enemy.empty()) return;
    if (switcher != Switcher::Work_Stand && switcher != Switcher::Fight_Stand) return;
    switcher = Switcher::NormalIdle;
    isAttack = false;
    if (eng::Animator* a = Anim()) {
        a->SetBool("Combat", false);
        a->SetBool("Work", false);
    }
}

void ObjectControlManager::WanderStep() {
    eng::Object* free = AutomaticPathfinding(nullptr, nullptr, nullptr, nullptr, true);
    if (!fwd_yes && !right_yes && !left_yes && !back_yes) return RanMove_Player(Place);
    if (!free) return;
    if (LivingUnitOf(free)) Search(free);
    if (Enemy.empty()) SteerPast();
}
